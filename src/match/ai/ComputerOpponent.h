#pragma once

#include <optional>

#include "match/ai/ActionParameters.h"
#include "match/ai/MovableTokensData.h"
#include "match/rules/BoardState.h"

namespace engine {
class Random;
}

// The computer opponent's decisions on a board snapshot: it sorts a seat's tokens into situations for a
// dice result, picks one by the learned acceptance of each situation, and learns from the human's picks.
// Holds only its table; AIManager feeds it the board of the scene and stores the table.
class ComputerOpponent {
public:
    explicit ComputerOpponent(ActionParameters parameters = ActionParameters::Defaults())
        : actionParameters_(parameters) {}

    const ActionParameters& Parameters() const { return actionParameters_; }

    MovableTokensData GetTokenStats(const rules::BoardState& board, int seat, DiceNumber diceResult) const;
    // The token id to move, or nullopt when no token can move by the classification.
    std::optional<int> GetBestTokenToMove(const MovableTokensData& movableTokens,
                                          const rules::BoardState& board, int seat,
                                          engine::Random& random) const;
    void LearnPlayerAction(const MovableTokensData& movableTokens, int movedTokenId);
    static int GetTokenDistance(const rules::BoardState& board, rules::TokenRef from, rules::TokenRef to);

private:
    ActionParameters actionParameters_;
};
