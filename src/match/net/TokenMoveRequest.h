#pragma once

#include "core/net/requests/RequestText.h"

// "moveToken": which of the own seat's tokens starts to move.
struct TokenMoveRequest {
    RequestText status;
    int tokenIndex = 0;  // 0..3 within the seat
    RequestText tableId;
    RequestText userId;
    RequestText playerType;

    nlohmann::ordered_json ToJson() const {
        return {
            {"status", TextOrNull(status)},         {"tokenIndex", tokenIndex},
            {"tableId", TextOrNull(tableId)},       {"userId", TextOrNull(userId)},
            {"playerType", TextOrNull(playerType)},
        };
    }
};
