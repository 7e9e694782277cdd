#pragma once

#include <string>

// One player waiting at an open private room, as "getPendingMatches" lists them: the keys read.
struct pending_player_data {
    std::string userName;
    std::string socketId;  // the player's connection, where join requests go
};
