/*
 * Carries one dice roll to the server; ToJson passes the text fields through TextOrNull and writes
 * the face as a JSON number, not as text.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// "diceRoll": the face the own dice shows.
struct DiceRequest {
    RequestText isTest;
    int diceNumber = 0;  // 1..6
    RequestText tableId;
    RequestText userId;
    RequestText playerType;

    nlohmann::ordered_json ToJson() const {
        return {
            {"isTest", TextOrNull(isTest)},         {"diceNumber", diceNumber},
            {"tableId", TextOrNull(tableId)},       {"userId", TextOrNull(userId)},
            {"playerType", TextOrNull(playerType)},
        };
    }
};
