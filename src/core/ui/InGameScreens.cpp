/*
 * Turns an in-game screen id into its name by using the id as an array index.
 */
#include "core/ui/InGameScreens.h"

#include <array>

std::string_view NameOf(InGameScreens screen) {
    // Must keep the enum's order: Message is 5 and picks the sixth entry.
    static constexpr std::array<std::string_view, 11> kNames{
        "SocketMessage",   "SearchingScreen", "LoadingScreen", "WinnerScreen",
        "JoinRequest_msg", "Message",         "Gift",          "Chat",
        "pending",         "PlayWithFriends", "Settings",
    };
    const auto i = static_cast<size_t>(screen);
    return i < kNames.size() ? kNames[i] : "unknown";
}
