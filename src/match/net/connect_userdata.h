#pragma once

#include "core/net/requests/RequestText.h"

// "connnectsenduserid": who this connection belongs to. The user id is the player's own claim; the
// server must not take it as proof of identity.
struct connect_userdata {
    RequestText userId;
    RequestText socketId;  // the current client's connection id when sent

    nlohmann::ordered_json ToJson() const {
        return {{"userId", TextOrNull(userId)}, {"socketId", TextOrNull(socketId)}};
    }
};
