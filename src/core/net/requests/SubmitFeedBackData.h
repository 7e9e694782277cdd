/*
 * Writes a player's support message, with its title and the sender's id, as JSON, unfilled fields
 * being null.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a support message.
struct SubmitFeedBackData {
    RequestText userId;
    RequestText title;
    RequestText message;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"title", TextOrNull(title)},
            {"message", TextOrNull(message)},
        };
    }
};
