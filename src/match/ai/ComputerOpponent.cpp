/*
 * Sorts one seat's tokens into situation lists for a dice result, picks a token from those lists,
 * and adjusts the table from a human's move. GetTokenStats comes first, and its result feeds both
 * the choice and the learning. Repeated entries in a list matter to both: they weight the random
 * pick and raise the chosen count.
 */
#include "match/ai/ComputerOpponent.h"

#include <array>

#include "engine/app/Random.h"

using rules::BoardGeometry;

namespace {
constexpr int kNear = 7;  // squares within which an opponent is a threat or a target
}

MovableTokensData ComputerOpponent::GetTokenStats(const rules::BoardState& board, int seat,
                                                  DiceNumber diceResult) const {
    // Opponent tokens that can be targets or threats: on the ring and not on a safe square. Tokens in a
    // yard or a home column never count.
    std::array<int, 12> targets;
    int targetCount = 0;
    for (int other = 0; other < BoardGeometry::kSeats; ++other) {
        const rules::SeatState& them = board.seats[other];
        if (other == seat || !them.present) continue;
        for (int t = 0; t < BoardGeometry::kTokensPerSeat; ++t)
            if (!BoardGeometry::IsSafe(them.tokens[t].pos)) {
                const int global = board.GlobalPos(other, t);
                // Two opponent tokens on one square make two entries, so each adds its own threat
                // or target below.
                if (global > 0) targets[targetCount++] = global;
            }
    }

    MovableTokensData data;
    const int steps = rules::Steps(diceResult);
    const rules::SeatState& own = board.seats[seat];
    for (int id = 0; id < BoardGeometry::kTokensPerSeat; ++id) {
        const int pos = own.tokens[id].pos;
        if (pos == 0) {
            if (diceResult == DiceNumber::SIX) {
                data.Of(ActionStates::Open).Add(id);
                data.Of(ActionStates::Movables).Add(id);
            }
            // A token in the yard can open on a six and nothing else, and it is never in danger.
            continue;
        }
        if (pos > BoardGeometry::kLastRingPos) {
            // The end must be reached exactly. With two squares left, two steps give Movables and
            // Pass, one step gives Movables alone, and three steps give neither.
            if (pos + steps <= BoardGeometry::kEndPos) data.Of(ActionStates::Movables).Add(id);
            if (pos + steps == BoardGeometry::kEndPos) data.Of(ActionStates::Pass).Add(id);
            continue;
        }
        data.Of(ActionStates::Movables).Add(id);
        const int landing = pos + steps;
        // The distance left before the move picks the list: more than 6 squares from the end
        // counts as normal, 6 or fewer as winning.
        if (BoardGeometry::IsSafe(landing))
            data.Of(BoardGeometry::kEndPos - pos > 6 ? ActionStates::NormalTokenToSafe
                                                     : ActionStates::WinningTokenToSafe)
                .Add(id);
        // A move that turns into the home column cannot kill on the ring, whatever lies ahead there.
        const bool landsOnRing = landing <= BoardGeometry::kLastRingPos;
        const bool nearHome = BoardGeometry::kEndPos - pos <= 6;
        const int myGlobal = board.GlobalPos(seat, id);
        for (int i = 0; i < targetCount; ++i) {
            const int ahead = BoardGeometry::RingDistance(myGlobal, targets[i]);
            if (ahead > 0) {
                // An opponent exactly one roll ahead is never a chase, even when the kill is ruled
                // out. With a roll of 4, an opponent 4 ahead is a kill, one 6 ahead a chase, and
                // one 8 ahead neither.
                if (ahead == steps) {
                    if (landsOnRing) data.Of(ActionStates::Kill).Add(id);
                } else if (ahead <= kNear) {
                    data.Of(ActionStates::Chase).Add(id);
                }
            }
            // Measured from the opponent to this token, so it finds pursuers coming from behind.
            const int behind = BoardGeometry::RingDistance(targets[i], myGlobal);
            if (behind >= 1 && behind <= kNear) {
                data.Of(ActionStates::InDangerOnNormalPos).Add(id);
                // A threatened token near home stands in both danger lists, and the choice tries
                // the winning one first.
                if (nearHome) data.Of(ActionStates::InDangerOnWinningPos).Add(id);
            }
        }
    }
    return data;
}

std::optional<int> ComputerOpponent::GetBestTokenToMove(const MovableTokensData& movableTokens,
                                                        const rules::BoardState& board, int seat,
                                                        engine::Random& random) const {
    // Movables is left out of the loop, as it serves as the fallback when no other situation is
    // accepted.
    for (int s = static_cast<int>(ActionStates::Open); s < static_cast<int>(ActionStates::Movables); ++s) {
        const auto state = static_cast<ActionStates>(s);
        const auto& list = movableTokens.Of(state);
        if (list.Empty()) continue;
        // The first draw tests the situation and the second picks an entry. In a list of 2, 2, 0,
        // token 2 has two entries to token 0's one.
        if (actionParameters_.Accepts(state, random.Range(0, 100))) return list[random.Range(0, list.count)];
    }
    const auto& movables = movableTokens.Of(ActionStates::Movables);
    std::optional<int> best;
    for (int i = 0; i < movables.count; ++i) {
        const int id = movables[i];
        // The token furthest along wins. The strict comparison keeps the earlier entry on a tie,
        // which is the lower id in lists built by GetTokenStats.
        if (!best || board.seats[seat].tokens[id].pos > board.seats[seat].tokens[*best].pos) best = id;
    }
    return best;
}

void ComputerOpponent::LearnPlayerAction(const MovableTokensData& movableTokens, int movedTokenId) {
    for (int s = 0; s < kActionStateCount; ++s) {
        const auto& list = movableTokens.movableTokens[s];
        // Chosen grows once per entry but available once per list. Moving a token that stands
        // twice in Kill adds 2 to chosen and 1 to available.
        actionParameters_.actions[s][0] += list.Occurrences(movedTokenId);
        if (!list.Empty()) actionParameters_.actions[s][1] += 1;
    }
}

int ComputerOpponent::GetTokenDistance(const rules::BoardState& board, rules::TokenRef from,
                                       rules::TokenRef to) {
    return BoardGeometry::RingDistance(board.GlobalPos(from.seat, from.token),
                                       board.GlobalPos(to.seat, to.token));
}
