#pragma once

#include <string>
#include <vector>

#include "match/board/TokenPosData.h"

// One player's four tokens in the server's snapshot.
struct PlayerTokenData {
    std::string userId;
    std::vector<TokenPosData> tokenPos;
};
