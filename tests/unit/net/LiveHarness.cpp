/*
 * Drives an application and an optional reference server from a single loop: Until runs frames and
 * reads the server's output, and Wait and Connected are conditions passed to it. Nothing advances
 * between these calls, so a test must wait through them for events to arrive.
 */
#include "unit/net/LiveHarness.h"

namespace {

engine::ApplicationOptions RealTime() {
    engine::ApplicationOptions options;
    options.realTime = true;
    options.framesPerSecond = 200;
    return options;
}

}  // namespace

LiveHarness::LiveHarness() : app(RealTime(), engine::Settings{}) {}

bool LiveHarness::StartServer(std::vector<std::string> args) {
    // The new server starts before the old one, if there is one, is stopped by the assignment.
    server = std::make_unique<RefServer>(std::move(args));
    return server->Started();
}

std::unique_ptr<engine::SocketIoClient> LiveHarness::Client(const std::string& url,
                                                            engine::SocketIoOptions options) {
    return std::make_unique<engine::SocketIoClient>(app.Io(), app.Log(), url, std::move(options));
}

bool LiveHarness::Until(const std::function<bool()>& done, double seconds) {
    std::vector<RefServer*> servers;
    if (server) servers.push_back(server.get());
    return RunUntil(app, servers, done, seconds);
}

void LiveHarness::Wait(double seconds) {
    const double until = app.Time().Time() + seconds;
    // The condition uses application time but the limit is wall time, so five spare seconds let
    // the application clock lag.
    Until([&] { return app.Time().Time() >= until; }, seconds + 5);
}

bool LiveHarness::Connected(const engine::SocketIoClient& client) {
    // Needs a started server. The id is looked up only once the client is connected.
    return Until([&] { return client.IsConnected() && server->Last("connection", client.Id()); });
}

engine::SocketIoOptions LiveHarness::QuickRetry(int eio) {
    engine::SocketIoOptions options;
    options.eio = eio;
    options.reconnectionDelay = 0.2;
    options.reconnectionDelayMax = 0.4;
    options.randomizationFactor = 0;
    options.timeout = 5;
    return options;
}
