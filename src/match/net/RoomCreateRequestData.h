/*
 * Holds the request that opens a private room, filled by MatchPayloads::RoomCreate.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// "createPrivateRoom": a room friends join by its code.
struct RoomCreateRequestData {
    RequestText players;
    RequestText gameMode;
    RequestText betValue;
    RequestText roomId;
    RequestText isFree;
    RequestText playerType;

    // The entry amount goes out as "betValue" here, while the join requests call it "value".
    nlohmann::ordered_json ToJson() const {
        return {
            {"players", TextOrNull(players)},   {"gameMode", TextOrNull(gameMode)},
            {"betValue", TextOrNull(betValue)}, {"roomId", TextOrNull(roomId)},
            {"isFree", TextOrNull(isFree)},     {"playerType", TextOrNull(playerType)},
        };
    }
};
