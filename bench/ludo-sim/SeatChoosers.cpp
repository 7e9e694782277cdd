/*
 * Picks which movable token a simulated seat plays, at random or by asking the computer opponent,
 * and builds the chooser that belongs to a kind name.
 */
#include "SeatChoosers.h"

#include "engine/app/Random.h"

namespace sim {

int RandomChooser::Choose(const rules::BoardState&, int, DiceNumber, const std::vector<int>& movable,
                          engine::Random& random) {
    // Needs at least one movable token, and a Range that leaves out its upper bound: with three
    // tokens the index must be 0 to 2.
    return movable[random.Range(0, static_cast<int>(movable.size()))];
}

int ComputerChooser::Choose(const rules::BoardState& board, int seat, DiceNumber dice,
                            const std::vector<int>& movable, engine::Random& random) {
    // Every situation holds only movable tokens, so a single one is the choice whatever the draws.
    if (movable.size() == 1) return movable.front();
    const auto data = opponent_.GetTokenStats(board, seat, dice);
    return opponent_.GetBestTokenToMove(data, board, seat, random).value_or(movable.front());
}

std::unique_ptr<rules::TokenChooser> MakeChooser(std::string_view kind) {
    if (kind == "ai") return std::make_unique<ComputerChooser>();
    if (kind == "random") return std::make_unique<RandomChooser>();
    if (kind == "first") return std::make_unique<FirstHighlightedChooser>();
    return nullptr;
}

}  // namespace sim
