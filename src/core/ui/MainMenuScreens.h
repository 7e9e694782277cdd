#pragma once

#include <string_view>

// The main menu's screen ids; one screen template per id, in this order.
enum class MainMenuScreens {
    Splash = 0,
    MainMenu,
    ColorSelection,
    Message,
    LoadingScreen,
    Profile,
    Registration,
    FetchingData,
    Support,
    PlayerProfileMenu,
    Wallet,
    Tournament,
    Settings,
    PayoutManagement,
    KYC,
    HowToPlay,
    TransactionHistory,
    LeaderBoard,
    OfflineColorSelection,
    SpinWheel,
    RefferRecord,
    LudoMenu,
    Notifications,
    History,
    Privacy,
    AssetStore,
    BuddyScreen,
    LocalPlayerSelection,
};

std::string_view NameOf(MainMenuScreens screen);
