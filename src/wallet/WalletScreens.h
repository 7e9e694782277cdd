#pragma once

// The pages of the wallet panel; the value indexes WalletManager::screens.
enum class WalletScreens { Menu = 0, AddMoney = 1, WithdrawMoney = 2, WebView = 3 };
constexpr int kWalletScreensCount = 4;

constexpr const char* NameOf(WalletScreens page) {
    switch (page) {
        case WalletScreens::Menu: return "Menu";
        case WalletScreens::AddMoney: return "AddMoney";
        case WalletScreens::WithdrawMoney: return "WithdrawMoney";
        case WalletScreens::WebView: return "WebView";
    }
    return "Menu";
}
