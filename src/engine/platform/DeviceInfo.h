#pragma once

#include <string>

namespace engine {

// What the login and registration requests tell the server about the device: a unique id, its name,
// operating system, memory and processor. The id is the SHA-256 (hex) of the machine id, device name,
// OS text, memory in MB and processor, so it stays the same across runs of one machine.
class DeviceInfo {
public:
    struct Facts {
        std::string machineId;   // /etc/machine-id
        std::string deviceName;  // host name
        std::string operatingSystem;
        int memoryMb = 0;
        std::string processor;
    };

    DeviceInfo() : DeviceInfo(ReadSystem()) {}
    explicit DeviceInfo(Facts facts);

    const std::string& UniqueId() const { return uniqueId_; }
    const std::string& DeviceName() const { return facts_.deviceName; }
    const std::string& OperatingSystem() const { return facts_.operatingSystem; }
    int MemoryMb() const { return facts_.memoryMb; }
    const std::string& Processor() const { return facts_.processor; }

    static Facts ReadSystem();

private:
    Facts facts_;
    std::string uniqueId_;
};

}  // namespace engine
