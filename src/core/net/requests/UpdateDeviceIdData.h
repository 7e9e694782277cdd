#pragma once

#include "core/net/requests/DeviceDescription.h"
#include "core/net/requests/LoginData.h"

// Request body that moves the login to this device: the login fields, then the device's description.
struct UpdateDeviceIdData : LoginData {
    DeviceDescription device;

    nlohmann::ordered_json ToJson() const {
        auto object = LoginData::ToJson();
        device.AppendTo(object);
        return object;
    }
};
