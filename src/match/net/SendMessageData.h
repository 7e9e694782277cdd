#pragma once

#include "core/net/requests/RequestText.h"

// "sendMessage": a chat line ("m") or a gift ("c") for one player at the table.
struct SendMessageData {
    RequestText from;
    RequestText to;
    RequestText title;
    RequestText desc;  // the chat text, or the gift picture's name
    RequestText tableId;
    RequestText userId;
    RequestText playerType;

    nlohmann::ordered_json ToJson() const {
        return {
            {"from", TextOrNull(from)},
            {"to", TextOrNull(to)},
            {"title", TextOrNull(title)},
            {"desc", TextOrNull(desc)},
            {"tableId", TextOrNull(tableId)},
            {"userId", TextOrNull(userId)},
            {"playerType", TextOrNull(playerType)},
        };
    }
};
