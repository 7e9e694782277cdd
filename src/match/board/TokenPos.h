#pragma once

#include <vector>

#include "match/board/PlayerTokenData.h"

// The server's snapshot of every token, by player: filled by the online sync and read when token
// positions are corrected. Created with every position at zero when the match template starts.
struct TokenPos {
    std::vector<PlayerTokenData> playerTokenPosData;

    static TokenPos ForPlayers(int numberOfPlayers);
};
