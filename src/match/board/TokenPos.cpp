/*
 * Builds the starting snapshot: the player count is clamped to 0..kSeats, and each entry gets
 * kTokensPerSeat tokens with ids from 0, at position 0.
 */
#include "match/board/TokenPos.h"

#include <algorithm>

#include "match/rules/BoardGeometry.h"

TokenPos TokenPos::ForPlayers(int numberOfPlayers) {
    TokenPos snapshot;
    snapshot.playerTokenPosData.resize(std::clamp(numberOfPlayers, 0, rules::BoardGeometry::kSeats));
    for (auto& player : snapshot.playerTokenPosData)
        for (int id = 0; id < rules::BoardGeometry::kTokensPerSeat; ++id) player.tokenPos.push_back({id, 0});
    return snapshot;
}
