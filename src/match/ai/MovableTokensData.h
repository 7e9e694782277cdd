#pragma once

#include <array>

#include "match/ai/ActionStates.h"

// The tokens of one seat in each situation for one dice result, by token id. A token can stand in several
// lists and several times in one (once per opponent token that puts it there); duplicates count.
struct MovableTokensData {
    // One situation's tokens; at most every own token once per opponent token, twice over.
    struct TokenList {
        TokenList() : count(0) {}
        std::array<signed char, 4 * 12 * 2> ids;  // unset past count
        int count;

        void Add(int tokenId) { ids[count++] = static_cast<signed char>(tokenId); }
        bool Empty() const { return count == 0; }
        int Occurrences(int tokenId) const;
        int operator[](int i) const { return ids[i]; }
    };

    std::array<TokenList, kActionStateCount> movableTokens{};

    TokenList& Of(ActionStates state) { return movableTokens[static_cast<int>(state)]; }
    const TokenList& Of(ActionStates state) const { return movableTokens[static_cast<int>(state)]; }
};
