/*
 * Groups the tokens in one scan by an integer key that stands for their square, so two tokens
 * share a square exactly when their keys are equal.
 */
#include "match/rules/TokenStacks.h"

#include <algorithm>

namespace rules {

int TokenStacks::Key(int pos, int globalValue) {
    if (pos <= 0) return -1;
    // The offset lifts these keys above the ring keys, and Groups relies on that to tell a home
    // lane from a ring lane.
    if (pos > BoardGeometry::kLastRingPos) return pos + globalValue + kHomeKeyOffset;
    return BoardGeometry::GlobalPosition(pos, globalValue);
}

std::vector<PlayersOnSamePos> TokenStacks::Groups(const BoardState& board) {
    std::vector<PlayersOnSamePos> groups;
    for (int s = 0; s < BoardGeometry::kSeats; ++s) {
        const SeatState& seat = board.seats[s];
        if (!seat.present) continue;
        for (int t = 0; t < BoardGeometry::kTokensPerSeat; ++t) {
            const int key = Key(seat.tokens[t].pos, seat.globalValue);
            if (key < 0) continue;
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [key](const PlayersOnSamePos& g) { return g.tokenGlobalPos == key; });
            if (it == groups.end()) {
                // Decided once, by the token that opens the group; a home key belongs to one seat,
                // so later members agree.
                const bool horizontal = key > BoardGeometry::kRingSquares
                                            ? BoardGeometry::IsHorizontalHomeLane(seat.globalValue)
                                            : BoardGeometry::IsHorizontalRingLane(key);
                groups.push_back({key, {}, horizontal});
                // Appending may reallocate the vector, so the iterator is taken afresh.
                it = groups.end() - 1;
            }
            it->tokens.push_back({s, t});
        }
    }
    return groups;
}

}  // namespace rules
