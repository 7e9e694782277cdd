#include "match/rules/OfflineMatch.h"

#include <algorithm>

#include "match/rules/DiceRoller.h"
#include "match/rules/TurnOrder.h"

namespace rules {

OfflineMatch::OfflineMatch(int numberOfPlayers, bool quick, std::array<TokenChooser*, 4> choosers)
    : numberOfPlayers_(std::clamp(numberOfPlayers, 2, 4)),
      board_(BoardState::ForOfflineMatch(numberOfPlayers_, quick)),
      choosers_(choosers) {}

MatchResult OfflineMatch::Play(engine::Random& random, int maxRolls, MatchObserver* observer) {
    MatchResult result;
    std::vector<int> movable;
    movable.reserve(BoardGeometry::kTokensPerSeat);
    // Seats only drop out here by finishing, so the list of those who may play changes only then.
    std::array<bool, 4> available{};
    for (int s = 0; s < BoardGeometry::kSeats; ++s) available[s] = board_.seats[s].Available();
    int seat = -1;
    bool firstTurn = true, playAgain = false;
    while (result.rolls < maxRolls) {
        if (!playAgain) {
            seat = TurnOrder::NextSeat(seat, firstTurn, available);
            firstTurn = false;
            if (seat < 0) break;
        }
        SeatState& s = board_.seats[seat];
        // No match server, so no bot flag: whether a token is out does not change the odds.
        const DiceNumber dice = DiceRoller::Roll(random, s.sixesInRow, false, false);
        ++result.rolls;
        if (dice == DiceNumber::SIX) ++result.sixes;
        if (observer) observer->OnRoll(seat, dice);

        movable.clear();
        for (int t = 0; t < BoardGeometry::kTokensPerSeat; ++t)
            if (board_.IsMovable(seat, t, dice)) movable.push_back(t);
        if (movable.empty()) {
            playAgain = false;
            continue;
        }
        // A single movable token is the only choice there is: no chooser asked, no number drawn.
        const int token =
            movable.size() == 1 ? movable.front() : choosers_[seat]->Choose(board_, seat, dice, movable, random);
        const MoveOutcome outcome = board_.Move(seat, token, dice);
        if (observer) observer->OnMove(board_, seat, token, outcome);

        if (outcome.landing == Landing::Home && s.AllHome()) {
            s.finished = true;
            available[seat] = false;
            result.winners.push_back(seat);
            if (observer) observer->OnFinished(seat);
            if (static_cast<int>(result.winners.size()) >= numberOfPlayers_ - 1) {
                result.ended = true;
                break;
            }
        }
        playAgain = MoveRules::PlaysAgain(dice, outcome.killed.count > 0, outcome.landing == Landing::Home,
                                          false, s.finished);
    }
    return result;
}

}  // namespace rules
