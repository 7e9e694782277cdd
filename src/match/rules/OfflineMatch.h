#pragma once

#include <array>
#include <vector>

#include "match/rules/BoardState.h"

namespace engine {
class Random;
}

namespace rules {

// Picks the token a seat moves among the movable ones (token ids, ascending; never empty).
class TokenChooser {
public:
    virtual ~TokenChooser() = default;
    virtual int Choose(const BoardState& board, int seat, DiceNumber dice, const std::vector<int>& movable,
                       engine::Random& random) = 0;
};

// Sees every roll and every move of a match, for checks and statistics.
class MatchObserver {
public:
    virtual ~MatchObserver() = default;
    virtual void OnRoll(int seat, DiceNumber dice) = 0;
    virtual void OnMove(const BoardState& board, int seat, int token, const MoveOutcome& outcome) = 0;
    virtual void OnFinished(int seat) = 0;
};

struct MatchResult {
    std::vector<int> winners;  // seats in finishing order
    int rolls = 0;
    int sixes = 0;
    bool ended = false;  // all but one player finished within the roll limit
};

// A practice or pass-and-play match played to its end on the rules alone: the turn order, the dice odds,
// the moves, kills and extra turns of the board, with no animation between them.
class OfflineMatch {
public:
    OfflineMatch(int numberOfPlayers, bool quick, std::array<TokenChooser*, 4> choosers);

    MatchResult Play(engine::Random& random, int maxRolls, MatchObserver* observer = nullptr);
    const BoardState& Board() const { return board_; }

private:
    int numberOfPlayers_;
    BoardState board_;
    std::array<TokenChooser*, 4> choosers_;
};

}  // namespace rules
