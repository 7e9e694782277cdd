#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "match/net/SocketController.h"
#include "support/DevServerProcess.h"
#include "unit/match_net/FakeSocketLinks.h"

namespace {

using nlohmann::json;

// A control hook of the dev server, through curl; the reply's JSON.
json Control(const testsupport::DevServerProcess& server, const std::string& hook, const json& body) {
    const std::string command = "curl -s -X POST -H 'Content-Type: application/json' -d '" + body.dump() +
                                "' " + server.Url(server.ApiPort()) + "/__control/" + hook;
    std::string reply;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, pipe)) reply.append(buf, n);
        pclose(pipe);
    }
    return json::parse(reply, nullptr, false);
}

// The match client of a real player against the dev server's match server with quick bots; the match
// controller and screens are stood in for, so the server's table events are only recorded.
class MatchClientDevServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        const json created =
            Control(server, "users", {{"mobile", "9876500001"}, {"name", "Tester"}, {"mainWallet", 500}});
        ASSERT_TRUE(created.contains("user")) << created.dump();
        links.userId = created["user"]["userId"].get<std::string>();
        links.match.gameMode = GameMode::ONLINE;
        links.match.roomId = "c2-10";
        links.match.numberOfPlayers = 2;
        links.match.entryAmount = "10.00";
        links.now = [this] { return app.Time().Time(); };
        GameConstant::SOCKET_BASE_URL = server.Url(server.TournamentPort());
    }

    static engine::ApplicationOptions RealTime() {
        engine::ApplicationOptions options;
        options.realTime = true;
        options.framesPerSecond = 100;
        return options;
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            app.RunFrame();
            if (client_ && client_->socketManager.get() != last_) {
                last_ = client_->socketManager.get();
                newClientTimes.push_back(app.Time().Time());
            }
            if (done()) return true;
        }
        return false;
    }
    // The last players object the server sent, element 0.
    json LastPlayers() const {
        for (auto it = links.calls.rbegin(); it != links.calls.rend(); ++it)
            if (it->rfind("OnPlayerDataFound:", 0) == 0) return json::parse(it->substr(18))[0];
        return json::array();
    }
    bool MyTurn() const {
        for (const json& p : LastPlayers())
            if (p.value("userId", "") == links.userId) return p.value("isturn", false);
        return false;
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        for (const auto& call : links.calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }

    testsupport::DevServerProcess server{{"--quiet", "--bot-wait", "0.3", "--bot-roll", "0.05", "--bot-move",
                                          "0.05", "--step-time", "0.05", "--turn-gap", "0.05"}};
    FakeSocketLinks links;
    SocketLinks::Scoped scoped{links};
    engine::Application app{RealTime(), engine::Settings{}};
    SocketController* client_ = nullptr;
    std::vector<double> newClientTimes;

private:
    const engine::SocketIoClient* last_ = nullptr;
};

// Joins a table (the server seats a bot and starts), loses the socket while connections are refused
// for 2.5 s, rolls during the outage, and comes back: new clients at 0, 1 and 4 s of the procedure, the
// one made at 4 s connects and asks to resume, the roll made offline reaches the table, and the
// server's next players object returns the match to running.
TEST_F(MatchClientDevServer, RollMadeDuringAnOutageReachesTheTableAfterReconnection) {
    client_ = &app.GetScene().CreateRoot("Match").AddComponent<SocketController>();
    ASSERT_TRUE(Until([&] { return MyTurn(); }, 20)) << "no turn";
    const std::string tableId = LastPlayers()[0]["tableId"];
    client_->SetTableId(tableId);
    client_->socketState = SocketState::Game_Running;
    const size_t dice = Count("OnDiceResult:");

    ASSERT_TRUE(Control(server, "refuse", {{"seconds", 2.5}}).value("status", false));
    ASSERT_EQ(Control(server, "drop", {{"userId", links.userId}}).value("dropped", 0), 1);
    ASSERT_TRUE(Until([&] { return client_->isPreocedureRunning; }, 5));
    const double start = newClientTimes.back();
    client_->SendDiceRequest(DiceNumber::SIX);
    ASSERT_TRUE(Until([&] { return client_->socketState == SocketState::Game_Running; }, 15));

    std::vector<double> offsets;
    for (double t : newClientTimes)
        if (t >= start) offsets.push_back(t - start);
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_NEAR(offsets[1], 1, 0.1);
    EXPECT_NEAR(offsets[2], 4, 0.1);
    EXPECT_TRUE(Until([&] { return !client_->isPreocedureRunning; }, 1.5));  // ends on its next tick
    ASSERT_TRUE(Until([&] { return Count("OnDiceResult:") > dice; }, 5));
    EXPECT_TRUE(links.popUps.empty());
    EXPECT_EQ(LastPlayers()[0]["tableId"], tableId);
}

}  // namespace
