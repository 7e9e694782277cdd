#pragma once

#include "core/net/requests/RequestText.h"

// Request body of profile updates and the change of mobile number.
struct UpdateProfileData {
    RequestText userId;
    RequestText name;
    RequestText email;
    RequestText mobile;
    RequestText country_name;

    nlohmann::ordered_json ToJson() const {
        return {
            {"userId", TextOrNull(userId)},
            {"name", TextOrNull(name)},
            {"email", TextOrNull(email)},
            {"mobile", TextOrNull(mobile)},
            {"country_name", TextOrNull(country_name)},
        };
    }
};
