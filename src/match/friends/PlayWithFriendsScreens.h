#pragma once

// The pages of the private-room screen.
enum class PlayWithFriendsScreens {
    RoomCode = 0,     // creator: the room's code and entry
    JoinRoom = 1,     // joiner: code entry
    RoomDetails = 2,  // joiner: the room's entry, prize and the player's balance
};
