#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a spin-wheel win, filled by the wheel but never sent.
struct UpdateSpinData {
    RequestText userId;
    RequestText userName;
    RequestText coins;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"userName", TextOrNull(userName)},
            {"coins", TextOrNull(coins)},
        };
    }
};
