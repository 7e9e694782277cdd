/*
 * Carries the old password and the new one with its confirmation to the server as JSON, with
 * unfilled fields as null.
 */
#pragma once

#include "core/net/requests/RequestText.h"

// Request body of a password change.
struct ChangePasswordData {
    RequestText userId;
    RequestText oldPassword;
    RequestText newPassword;
    // Sent beside newPassword as given; this record does not compare the two.
    RequestText confirmPassword;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"oldPassword", TextOrNull(oldPassword)},
            {"newPassword", TextOrNull(newPassword)},
            {"confirmPassword", TextOrNull(confirmPassword)},
        };
    }
};
