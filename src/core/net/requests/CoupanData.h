/*
 * Pairs a player's id with a coupon code as a JSON object, writing null for whichever is unfilled.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a coupon check.
struct CoupanData {
    RequestText userId;
    RequestText couponCode;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"couponCode", TextOrNull(couponCode)},
        };
    }
};
