#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/net/SocketIoClient.h"
#include "unit/net/RefServer.h"

// A real-time application (200 frames a second) and one reference server, for tests of live sessions.
class LiveHarness {
public:
    LiveHarness();

    // False when the server did not come up.
    bool StartServer(std::vector<std::string> args);
    std::unique_ptr<engine::SocketIoClient> Client(const std::string& url, engine::SocketIoOptions options);
    bool Until(const std::function<bool()>& done, double seconds = 15);
    // Runs frames for `seconds` of application time.
    void Wait(double seconds);
    // Connected, and the server knows the client by the id it reports.
    bool Connected(const engine::SocketIoClient& client);

    // Short back-off without jitter and a short connect time-out.
    static engine::SocketIoOptions QuickRetry(int eio);

    engine::Application app;
    std::unique_ptr<RefServer> server;
};
