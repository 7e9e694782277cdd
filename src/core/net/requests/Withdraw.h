/*
 * Describes a bank withdrawal as a JSON object of texts, with null for unfilled fields.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a bank withdrawal.
struct Withdraw {
    RequestText userId;
    // Held as text, so an amount of 500 is sent as the string "500" and not as a number.
    RequestText withdrawAmount;
    RequestText paymentType;
    RequestText userMobileNo;
    RequestText orderId;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},           {"withdrawAmount", TextOrNull(withdrawAmount)},
            {"paymentType", TextOrNull(paymentType)}, {"userMobileNo", TextOrNull(userMobileNo)},
            {"orderId", TextOrNull(orderId)},
        };
    }
};
