#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The session parameters of an Engine.IO open packet, checked: a session id, heartbeat timings, and the
// largest packet the server accepts when it says so.
struct EngineIoHandshake {
    std::string sid;
    double pingIntervalSeconds = 0;
    double pingTimeoutSeconds = 0;
    std::optional<std::size_t> maxPayload;  // bytes; protocol 3 servers do not send it

    // Empty when the open packet's data is not a usable handshake.
    static std::optional<EngineIoHandshake> Parse(std::string_view json);
};

}  // namespace engine
