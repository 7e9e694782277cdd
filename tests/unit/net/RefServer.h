#pragma once

#include <sys/types.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Application;
}

// The reference Socket.IO server (tests/socketio-ref/server.js) in a child process on a free port of
// 127.0.0.1: its stdout lines are JSON events, its stdin takes JSON commands. Stopped with the object.
class RefServer {
public:
    explicit RefServer(std::vector<std::string> args = {});
    ~RefServer();
    RefServer(const RefServer&) = delete;
    RefServer& operator=(const RefServer&) = delete;

    bool Started() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string Url(const std::string& scheme = "http", const std::string& host = "127.0.0.1",
                    const std::string& path = "") const;

    // Sends {"cmd": cmd, "id": id, ...extra}.
    void Command(const std::string& cmd, const std::string& id,
                 nlohmann::json extra = nlohmann::json::object());
    // Reads what the server printed so far.
    void ReadAvailable();
    const std::vector<nlohmann::json>& Events() const { return events_; }
    // The last event named `event` (and for socket `id`, when given), or null.
    const nlohmann::json* Last(const std::string& event, const std::string& id = "") const;

private:
    bool ReadLine(std::string& line, int waitMs);

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    std::string pending_;
    std::vector<nlohmann::json> events_;
};

// Runs frames of a real-time application, reading the servers' output, until `done` or `seconds` of
// wall time passed; returns whether `done` became true.
bool RunUntil(engine::Application& app, std::vector<RefServer*> servers, const std::function<bool()>& done,
              double seconds = 15);
