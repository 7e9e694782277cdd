#pragma once

#include "core/net/requests/RequestText.h"

// Request body of the referral record of one kind.
struct GetRefferHistoryData {
    RequestText userId;
    RequestText type;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"type", TextOrNull(type)},
        };
    }
};
