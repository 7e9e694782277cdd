#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/GameConstant.h"
#include "engine/scene/Scene.h"
#include "match/net/SocketController.h"
#include "unit/match_net/FakeSocketLinks.h"
#include "unit/net/LiveHarness.h"

namespace matchnettest {

// A match client in a real-time application against the reference server, with the match, the screens
// and the application state stood in for by FakeSocketLinks. Each test makes its own client.
class MatchClientLive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.StartServer({}));
        GameConstant::SOCKET_BASE_URL = harness.server->Url();
        links.match.gameMode = GameMode::ONLINE;
        links.match.roomId = "r1";
        links.match.entryAmount = "10.00";
        links.now = [this] { return harness.app.Time().Time(); };
    }

    SocketController& Create() {
        node_ = &harness.app.GetScene().CreateRoot("Match");
        client_ = &node_->AddComponent<SocketController>();
        return *client_;
    }
    void DestroyClient() {
        harness.app.GetScene().Destroy(*node_);
        harness.app.RunFrame();
        client_ = nullptr;
    }

    // Until the current client is connected and the server has seen `count` events from it.
    bool UntilReceived(size_t count, double seconds = 10) {
        return harness.Until(
            [&] {
                return client_->socketManager && client_->socketManager->IsConnected() &&
                       Received(client_->socketManager->Id()).size() >= count;
            },
            seconds);
    }
    // What the server received from connection `id`, in order: {"name", "args"}.
    std::vector<nlohmann::json> Received(const std::string& id) const {
        std::vector<nlohmann::json> found;
        for (const auto& e : harness.server->Events())
            if (e.value("event", "") == "received" && e.value("id", "") == id) found.push_back(e);
        return found;
    }
    static std::vector<std::string> Names(const std::vector<nlohmann::json>& received) {
        std::vector<std::string> names;
        for (const auto& e : received) names.push_back(e["name"]);
        return names;
    }
    int LiveConnections() const {
        int n = 0;
        for (const auto& e : harness.server->Events()) {
            if (e.value("event", "") == "connection") ++n;
            if (e.value("event", "") == "disconnect") --n;
        }
        return n;
    }

    FakeSocketLinks links;
    SocketLinks::Scoped scoped{links};
    LiveHarness harness;  // last: the client ends before its stand-ins

private:
    engine::Node* node_ = nullptr;
    SocketController* client_ = nullptr;
};

}  // namespace matchnettest
