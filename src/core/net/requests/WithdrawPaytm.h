/*
 * Describes a Paytm withdrawal as JSON; compared with Withdraw it carries no payment type or order
 * id.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a Paytm withdrawal.
struct WithdrawPaytm {
    RequestText userId;
    RequestText withdrawAmount;
    RequestText userMobileNo;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"withdrawAmount", TextOrNull(withdrawAmount)},
            {"userMobileNo", TextOrNull(userMobileNo)},
        };
    }
};
