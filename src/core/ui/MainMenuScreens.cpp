/*
 * Turns a main-menu screen id into its name by using the id as an array index.
 */
#include "core/ui/MainMenuScreens.h"

#include <array>

std::string_view NameOf(MainMenuScreens screen) {
    // Must keep the enum's order: LudoMenu is 21 and picks the twenty-second entry. An id inserted
    // in the enum alone would shift the names after it, and a size raised without a new name would
    // leave an empty one at the end.
    static constexpr std::array<std::string_view, 28> kNames{
        "Splash",
        "MainMenu",
        "ColorSelection",
        "Message",
        "LoadingScreen",
        "Profile",
        "Registration",
        "FetchingData",
        "Support",
        "PlayerProfileMenu",
        "Wallet",
        "Tournament",
        "Settings",
        "PayoutManagement",
        "KYC",
        "HowToPlay",
        "TransactionHistory",
        "LeaderBoard",
        "OfflineColorSelection",
        "SpinWheel",
        "RefferRecord",
        "LudoMenu",
        "Notifications",
        "History",
        "Privacy",
        "AssetStore",
        "BuddyScreen",
        "LocalPlayerSelection",
    };
    // A negative id becomes a huge unsigned value here, so the single upper bound check covers it
    // too.
    const auto i = static_cast<size_t>(screen);
    return i < kNames.size() ? kNames[i] : "unknown";
}
