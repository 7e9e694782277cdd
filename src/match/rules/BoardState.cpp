#include "match/rules/BoardState.h"

#include <algorithm>

#include "match/rules/Seating.h"

namespace rules {

BoardState BoardState::ForOfflineMatch(int numberOfPlayers, bool quick) {
    BoardState board;
    const auto present = Seating::PresentSeats(numberOfPlayers, false, 0);
    for (int s = 0; s < BoardGeometry::kSeats; ++s) {
        auto& seat = board.seats[s];
        seat.present = present[s];
        seat.globalValue = BoardGeometry::SeatGlobalValue(s);
        seat.quick = quick;
    }
    return board;
}

TokenGroup BoardState::TokensAt(int globalPos, int exceptSeat) const {
    TokenGroup group;
    if (globalPos < 1 || globalPos > BoardGeometry::kRingSquares) return group;
    for (int s = 0; s < BoardGeometry::kSeats; ++s) {
        if (s == exceptSeat || !seats[s].present) continue;
        // The one relative position of this seat that stands on the square; none for the square just
        // before the seat's start, which its path never crosses.
        int pos = globalPos - seats[s].globalValue;
        if (pos <= 0) pos += BoardGeometry::kRingSquares;
        if (pos > BoardGeometry::kLastRingPos) continue;
        for (int t = 0; t < BoardGeometry::kTokensPerSeat; ++t)
            if (seats[s].tokens[t].pos == pos) group.items[group.count++] = {s, t};
    }
    return group;
}

MoveOutcome BoardState::Move(int seat, int token, DiceNumber dice) {
    SeatState& s = seats[seat];
    TokenState& t = s.tokens[token];
    const int steps = MoveRules::StepsToMove(t.pos, dice);
    if (s.quick) {
        // The quick path goes on from home to the first square, and the seat may leave it on the way.
        for (int step = steps; step > 0; --step) {
            const int element = MoveRules::NextStepElement(t.pos, true, t.onQuickPath);
            if (element >= 0) t.pos = element + 1;
            t.onQuickPath = s.OnQuickPath();
        }
    } else if (t.pos >= 0) {
        // Without the quick path every step is one square on, and home is where the walk stops.
        t.pos = std::min(t.pos + steps, BoardGeometry::kEndPos);
    }
    t.atYardSpot = false;

    MoveOutcome outcome;
    outcome.landing = MoveRules::JudgeLanding(t.pos);
    if (outcome.landing != Landing::Contested) return outcome;
    const TokenGroup foreign = TokensAt(GlobalPos(seat, token), seat);
    const Kills kills = MoveRules::KillsAmong(foreign.count);
    for (int i = kills.first; i < kills.first + kills.count; ++i) {
        const TokenRef victim = foreign.items[i];
        TokenState& v = seats[victim.seat].tokens[victim.token];
        v.pos = 0;
        v.atYardSpot = true;
        outcome.killed.items[outcome.killed.count++] = victim;
    }
    return outcome;
}

}  // namespace rules
