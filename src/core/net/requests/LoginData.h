#pragma once

#include "core/net/requests/RequestText.h"
#include "core/records/PlayerPersonalDetails.h"

// Request body of the login and every login refresh.
struct LoginData {
    RequestText email;
    RequestText password;
    RequestText LoginType;
    RequestText deviceId;

    // The player's stored login: social logins name themselves by their social id; every login type
    // goes out as "phone".
    static LoginData ForPlayer(const PlayerPersonalDetails& player, const std::string& deviceId) {
        return {.email = player.loginType == ::LoginType::phone ? player.mobileNo : player.socialId,
                .password = player.password,
                .LoginType = "phone",
                .deviceId = deviceId};
    }

    nlohmann::ordered_json ToJson() const {
        return {
            {"email", TextOrNull(email)},
            {"password", TextOrNull(password)},
            {"LoginType", TextOrNull(LoginType)},
            {"deviceId", TextOrNull(deviceId)},
        };
    }
};
