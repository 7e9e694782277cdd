#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class EngineIoPacketType { Open, Close, Ping, Pong, Message, Upgrade, Noop };

// One Engine.IO packet as carried by a single WebSocket frame. A text frame is the type digit followed
// by the data; a binary frame is a binary message, which protocol 3 prefixes with the byte 0x04.
// Decoded packets view the frame they came from and live no longer than it.
struct EngineIoPacket {
    EngineIoPacketType type = EngineIoPacketType::Noop;
    std::string_view data;
    bool binary = false;

    // Empty when the frame is not a packet of protocol `eio` (3 or 4).
    static std::optional<EngineIoPacket> Decode(std::string_view frame, bool binaryFrame, int eio);
    // A text frame.
    static std::string Encode(EngineIoPacketType type, std::string_view data = {});
};

}  // namespace engine
