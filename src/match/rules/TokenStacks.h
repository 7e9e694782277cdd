#pragma once

#include <vector>

#include "match/rules/BoardState.h"

namespace rules {

// Tokens that share a square, as the board lays them out after every turn: ring tokens are grouped by
// global position, tokens in a home column or home by position + the seat's global value + 100 (never
// equal to a ring key or another seat's), yard tokens not at all.
struct PlayersOnSamePos {
    int tokenGlobalPos = 0;        // the group key
    std::vector<TokenRef> tokens;  // seat order, then token id order
    bool isOnHorizontalLane = false;
};

class TokenStacks {
public:
    static constexpr int kHomeKeyOffset = 100;

    // The key of a token at relative position pos of a seat, -1 for the yard.
    static int Key(int pos, int globalValue);
    // Every group, also of one token, in order of first appearance.
    static std::vector<PlayersOnSamePos> Groups(const BoardState& board);
};

}  // namespace rules
