#pragma once

#include "core/net/requests/RequestText.h"

// Request body of one-time-password verification and resend.
struct OTPData {
    RequestText mobile;
    RequestText otp;

    nlohmann::ordered_json ToJson() const {
        return {
            {"mobile", TextOrNull(mobile)},
            {"otp", TextOrNull(otp)},
        };
    }
};
