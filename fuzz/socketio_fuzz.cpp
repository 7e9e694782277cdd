// The Socket.IO client's decoders of server input: WebSocket frames as Engine.IO packets (both protocols,
// text and binary), the Socket.IO packets inside them, open packets, and server addresses. The first
// byte picks the frame kind; decoded packets are encoded again, which must not throw either.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/net/SocketIoUrl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const bool binary = bytes[0] & 1;
    const int eio = (bytes[0] & 2) ? 3 : 4;
    const std::string_view frame(reinterpret_cast<const char*>(bytes) + 1, size - 1);

    if (const auto packet = engine::EngineIoPacket::Decode(frame, binary, eio)) {
        if (packet->type == engine::EngineIoPacketType::Open) engine::EngineIoHandshake::Parse(packet->data);
        if (packet->type == engine::EngineIoPacketType::Message && !packet->binary) {
            if (const auto decoded = engine::SocketIoPacket::Decode(packet->data)) {
                const auto again = engine::SocketIoPacket::Decode(decoded->Encode());
                if (!again || again->data != decoded->data) __builtin_trap();
            }
        }
    }
    if (const auto url = engine::SocketIoUrl::Parse(frame)) url->Target("/socket.io/", eio);
    return 0;
}
