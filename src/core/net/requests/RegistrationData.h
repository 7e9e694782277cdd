/*
 * Builds the sign-up JSON from the account fields followed by the device's description.
 */
#pragma once

#include "core/net/requests/DeviceDescription.h"
#include "core/net/requests/RequestText.h"

// Request body of a sign-up.
struct RegistrationData {
    RequestText name;
    RequestText mobile;
    RequestText referalCode;
    RequestText password;
    RequestText deviceId;
    DeviceDescription device;

    nlohmann::ordered_json ToJson() const {
        // Built as a named object first, because AppendTo adds its keys to an existing one; the
        // device fields thus follow "deviceId".
        nlohmann::ordered_json object = {
            {"name", TextOrNull(name)},
            {"mobile", TextOrNull(mobile)},
            {"referalCode", TextOrNull(referalCode)},
            {"password", TextOrNull(password)},
            {"deviceId", TextOrNull(deviceId)},
        };
        device.AppendTo(object);
        return object;
    }
};
