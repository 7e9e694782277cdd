/*
 * Subscribes to a client's events at construction and appends each one to a single list, so tests
 * can check counts, the latest arguments and the order across different events. The handlers hold
 * a pointer to the recorder, so it must stay at its address while the client can still raise
 * events.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/IoService.h"
#include "engine/net/SocketIoClient.h"

// Records every built-in event of a client, and the server events it is told about, with the application
// time they arrived at.
class EventRecorder {
public:
    struct Entry {
        std::string name;
        nlohmann::json args;
        double time;
    };

    EventRecorder(engine::SocketIoClient& client, engine::IoService& io, std::vector<std::string> events = {})
        : io_(io) {
        for (const char* name : {"connect", "disconnect", "connect_error", "reconnect_attempt", "reconnect",
                                 "reconnect_failed", "error"})
            events.push_back(name);
        for (const auto& name : events)
            client.On(name, [this, name](const nlohmann::json& args) {
                // Handlers append in the order they are called, which is the order that Names
                // reports.
                entries_.push_back({name, args, io_.Now()});
            });
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : entries_) n += e.name == name;
        return n;
    }
    // Searches from the newest entry back and gives null when there is none. The pointer goes
    // stale when another event is recorded or the list is cleared.
    const Entry* Last(const std::string& name) const {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : entries_) names.push_back(e.name);
        return names;
    }
    void Clear() { entries_.clear(); }

private:
    engine::IoService& io_;
    std::vector<Entry> entries_;
};
