#pragma once

#include "core/net/requests/RequestText.h"

// Request body of requests that name only the player.
struct UserIdData {
    RequestText userId;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
        };
    }
};
