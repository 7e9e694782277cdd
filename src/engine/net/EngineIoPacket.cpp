#include "engine/net/EngineIoPacket.h"

namespace engine {

std::optional<EngineIoPacket> EngineIoPacket::Decode(std::string_view frame, bool binaryFrame, int eio) {
    if (binaryFrame) {
        if (eio >= 4) return EngineIoPacket{EngineIoPacketType::Message, frame, true};
        if (frame.empty() || frame[0] != 0x04) return std::nullopt;
        return EngineIoPacket{EngineIoPacketType::Message, frame.substr(1), true};
    }
    if (frame.empty() || frame[0] < '0' || frame[0] > '6') return std::nullopt;
    return EngineIoPacket{static_cast<EngineIoPacketType>(frame[0] - '0'), frame.substr(1), false};
}

std::string EngineIoPacket::Encode(EngineIoPacketType type, std::string_view data) {
    std::string frame;
    frame.reserve(1 + data.size());
    frame.push_back(static_cast<char>('0' + static_cast<int>(type)));
    frame.append(data);
    return frame;
}

}  // namespace engine
