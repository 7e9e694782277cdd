#pragma once

#include "core/net/requests/RequestText.h"

// Request body of the progress upload: the progress record's own JSON text carried as one string.
struct ProgressData {
    RequestText userId;
    RequestText playerProgress;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"playerProgress", TextOrNull(playerProgress)},
        };
    }
};
