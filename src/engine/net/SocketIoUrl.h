#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A Socket.IO server address, `ws|wss|http|https://host[:port][/namespace][?query]`, checked so that no
// part of it can break out of the HTTP request line or the Host header.
struct SocketIoUrl {
    bool secure = false;
    std::string host;  // without the brackets of an IPv6 literal
    std::uint16_t port = 0;
    std::string nsp = "/";
    std::string query;  // without the '?'

    // Empty when the text is not such an address.
    static std::optional<SocketIoUrl> Parse(std::string_view url);

    // The WebSocket request target: the engine path (given a trailing slash), the address's own query,
    // then the Engine.IO parameters.
    std::string Target(std::string_view path, int eio) const;
    std::string HostHeader() const;
    // host:port/namespace, for log lines.
    std::string Describe() const;
};

}  // namespace engine
