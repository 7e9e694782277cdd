#pragma once

#include <limits>
#include <string>

namespace engine {

class Settings;

// How a SocketIoClient connects and reconnects; the defaults are the reference client's.
struct SocketIoOptions {
    bool reconnection = true;
    bool autoConnect = true;          // open on the first network step after construction
    double timeout = 20;              // seconds from the start of an attempt to the namespace being connected
    double reconnectionDelay = 1;     // seconds, first back-off delay
    double reconnectionDelayMax = 5;  // seconds
    double randomizationFactor = 0.5;
    int reconnectionAttempts = std::numeric_limits<int>::max();  // the maximum means no limit
    std::string path = "/socket.io/";
    int eio = 4;         // Engine.IO protocol: 4, or 3 for Socket.IO 2 servers
    std::string caFile;  // PEM certificates trusted besides the system's, for wss

    // The defaults, with `eio` from the engine setting of that name.
    static SocketIoOptions FromSettings(const Settings& settings);
};

}  // namespace engine
