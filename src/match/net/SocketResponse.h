#pragma once

#include <optional>
#include <string>

#include "match/net/SocketEvetns.h"

// One incoming event of the match client's queue: its kind and the JSON text of the event's whole
// argument list (an array; handlers read element 0). Connect, disconnect and reconnect attempts carry
// no data.
struct SocketResponse {
    SocketEvetns eventType = SocketEvetns::NULL_;
    std::optional<std::string> data;
};
