#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SocketIoPacketType { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

// One Socket.IO packet, the data of an Engine.IO message: type digit, attachment count for binary
// packets ("51-"), namespace ("/chat,") when not the main one, acknowledgement id, then JSON data.
struct SocketIoPacket {
    SocketIoPacketType type = SocketIoPacketType::Event;
    std::string nsp = "/";
    std::optional<std::uint64_t> ackId;
    int attachments = 0;  // binary frames that follow a binary packet
    nlohmann::json data;  // null when the packet carries none

    static SocketIoPacket Of(SocketIoPacketType type, nlohmann::json data = nullptr) {
        SocketIoPacket packet;
        packet.type = type;
        packet.data = std::move(data);
        return packet;
    }
    // Empty when the text is not a well-formed packet (structure and data shape per type).
    static std::optional<SocketIoPacket> Decode(std::string_view text);
    // Never throws: text that is not UTF-8 is written with replacement characters.
    std::string Encode() const;
    // An event with one argument, written without copying the argument into an array first.
    static std::string EncodeEvent(std::string_view nsp, const std::string& event, const nlohmann::json& arg);
    // The same, keeping the argument's members in their stored order.
    static std::string EncodeOrderedEvent(std::string_view nsp, const std::string& event,
                                          const nlohmann::ordered_json& arg);
};

}  // namespace engine
