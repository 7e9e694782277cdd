/*
 * Names the redeem screen's pages and gives each a fixed index and node name.
 */
#pragma once

// The pages of the redeem screen; the value indexes RedeemManager::screens.
enum class RedeemScreens {
    WithdrawalScreen = 0,
    PaytmScreen = 1,
    BanktransferScreen = 2,
    WithdrawalHistoryScreen = 3
};
// Sizes RedeemManager::screens, so it must grow with the enum; the highest value is always one
// less.
constexpr int kRedeemScreensCount = 4;

constexpr const char* NameOf(RedeemScreens page) {
    switch (page) {
        case RedeemScreens::WithdrawalScreen: return "WithdrawalScreen";
        case RedeemScreens::PaytmScreen: return "PaytmScreen";
        case RedeemScreens::BanktransferScreen: return "BanktransferScreen";
        case RedeemScreens::WithdrawalHistoryScreen: return "WithdrawalHistoryScreen";
    }
    return "WithdrawalScreen";
}
