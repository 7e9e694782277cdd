#pragma once

#include <string>

namespace engine {

// How a WebSocketTransport ended: the peer closed, something failed, or the server refused the upgrade.
struct WebSocketEnd {
    enum class Kind { Closed, Failed, Refused };
    Kind kind = Kind::Closed;
    std::string message;    // what went wrong, for logs and error events
    int httpStatus = 0;     // a refused upgrade's status
    bool upgraded = false;  // whether it ended after the WebSocket upgrade

    static WebSocketEnd Closed(std::string message) { return Make(Kind::Closed, std::move(message)); }
    static WebSocketEnd Failed(std::string message) { return Make(Kind::Failed, std::move(message)); }

private:
    static WebSocketEnd Make(Kind kind, std::string message) {
        WebSocketEnd end;
        end.kind = kind;
        end.message = std::move(message);
        return end;
    }
};

}  // namespace engine
