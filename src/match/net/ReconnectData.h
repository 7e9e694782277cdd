#pragma once

#include "core/net/requests/RequestText.h"

// "userReconnect": asks to resume the table the player sat at.
struct ReconnectData {
    RequestText userId;
    RequestText tableId;
    RequestText playerType;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"tableId", TextOrNull(tableId)},
            {"playerType", TextOrNull(playerType)},
        };
    }
};
