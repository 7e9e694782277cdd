#pragma once

#include "engine/scene/Template.h"

// The in-game SearchingScreen: a two-player ("TwoPlayers") and a four-player ("FourPlayers") slot
// layout, each with "header/Heading" and per slot n (0 = the local player) "n/Name", "n/Loading" and
// "n/Mask/Photo"; the countdown card ("Time"), the status line ("Status"), the online counter
// ("TopBar/Online"), the amounts ("Amounts"), and for friends mode the room code ("RoomText",
// "RoomCode/Code", "RoomCode/Share") and the join-request button ("JoinRequest"). Back is "TopBar/Back".
class SearchingScreenTemplate {
public:
    static constexpr int kFourPlayerSlots = 4;

    static engine::Template Make();
};
