#pragma once

#include <algorithm>

#include "core/net/requests/RequestText.h"
#include "engine/platform/DeviceInfo.h"

// The device fields that registration and the device move send after the device id.
struct DeviceDescription {
    RequestText deviceName;
    RequestText deviceOs;
    RequestText deviceRam;
    RequestText deviceModel;
    RequestText deviceProcessor;

    // The device's own description; its name goes out with every "'" as a blank, as name and model.
    static DeviceDescription Of(const engine::DeviceInfo& device) {
        std::string name = device.DeviceName();
        std::replace(name.begin(), name.end(), '\'', ' ');
        return {.deviceName = name,
                .deviceOs = device.OperatingSystem(),
                .deviceRam = std::to_string(device.MemoryMb()),
                .deviceModel = name,
                .deviceProcessor = device.Processor()};
    }

    // Appends the fields, in order, to a request object.
    void AppendTo(nlohmann::ordered_json& object) const {
        object["deviceName"] = TextOrNull(deviceName);
        object["deviceOs"] = TextOrNull(deviceOs);
        object["deviceRam"] = TextOrNull(deviceRam);
        object["deviceModel"] = TextOrNull(deviceModel);
        object["deviceProcessor"] = TextOrNull(deviceProcessor);
    }
};
