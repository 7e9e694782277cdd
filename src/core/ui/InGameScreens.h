#pragma once

#include <string_view>

// The in-game template's screen ids; one screen template per id, in this order.
enum class InGameScreens {
    SocketMessage = 0,
    SearchingScreen,
    LoadingScreen,
    WinnerScreen,
    JoinRequest_msg,
    Message,
    Gift,
    Chat,
    pending,
    PlayWithFriends,
    Settings,
};

std::string_view NameOf(InGameScreens screen);
