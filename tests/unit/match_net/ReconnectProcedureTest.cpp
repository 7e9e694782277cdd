#include <gtest/gtest.h>

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "match/net/SocketController.h"
#include "unit/match_net/FakeSocketLinks.h"

namespace matchnettest {
namespace {

// The match client in virtual time with no server listening: every connection is refused.
class ReconnectProcedure : public ::testing::Test {
protected:
    void SetUp() override {
        GameConstant::SOCKET_BASE_URL = "http://127.0.0.1:1";
        links.match.gameMode = GameMode::ONLINE;
    }
    SocketController& Create() {
        node = &app.GetScene().CreateRoot("Match");
        return node->AddComponent<SocketController>();
    }
    // Runs `seconds` of virtual time, noting when the client was replaced.
    void Run(SocketController& client, double seconds) {
        const double until = app.Time().Time() + seconds;
        while (app.Time().Time() < until) {
            app.RunFrame();
            if (client.socketManager.get() != last_) {
                last_ = client.socketManager.get();
                newClientTimes.push_back(app.Time().Time());
            }
        }
    }

    FakeSocketLinks links;
    SocketLinks::Scoped scoped{links};
    engine::Application app{engine::ApplicationOptions{}, engine::Settings{}};
    engine::Node* node = nullptr;
    std::vector<double> newClientTimes;

private:
    const engine::SocketIoClient* last_ = nullptr;
};

// A first connection that fails starts the procedure: new clients at once and on the ticks 1, 4, ...
// 28 s, Retry/Cancel on the tick at 30 s; Retry starts again from the beginning, Cancel leaves.
TEST_F(ReconnectProcedure, RefusedFirstConnectionFollowsTheTimelineToRetryOrCancel) {
    SocketController& client = Create();
    Run(client, 0.5);
    ASSERT_TRUE(client.isPreocedureRunning);
    EXPECT_EQ(client.socketState, SocketState::ReConnecting);
    ASSERT_EQ(newClientTimes.size(), 2u);  // the first connection, then the procedure's
    const double start = newClientTimes[1];
    client.StartReconnectProcedure();  // already running: nothing
    Run(client, 29.0);
    EXPECT_TRUE(links.popUps.empty());
    Run(client, 1.5);
    std::vector<double> offsets;
    for (size_t i = 1; i < newClientTimes.size(); ++i) offsets.push_back(newClientTimes[i] - start);
    ASSERT_EQ(offsets.size(), 11u);
    for (size_t i = 0; i < offsets.size(); ++i) {
        const double expected = i == 0 ? 0 : 1 + 3.0 * (i - 1);
        EXPECT_NEAR(offsets[i], expected, 0.05) << i;
    }
    ASSERT_EQ(links.popUps.size(), 1u);
    EXPECT_EQ(links.popUps[0].text,
              "ReConnect Attempt failed, please check your network connection [Retry/Cancel]");
    EXPECT_FALSE(client.isPreocedureRunning);
    EXPECT_EQ(links.calls, std::vector<std::string>{"CloseSocketMessage"});

    const size_t before = newClientTimes.size();
    links.popUps[0].yes();
    EXPECT_TRUE(client.isPreocedureRunning);
    Run(client, 0.1);
    EXPECT_EQ(newClientTimes.size(), before + 1);
    links.popUps[0].no();
    EXPECT_EQ(links.calls.back(), "LoadLudoMenu");
}

// The reset ends a running procedure, so no client is opened and no pop-up comes after the table was
// left.
TEST_F(ReconnectProcedure, ResetEndsTheProcedure) {
    SocketController& client = Create();
    Run(client, 0.5);
    ASSERT_TRUE(client.isPreocedureRunning);
    client.ResetConnection();
    const size_t clients = newClientTimes.size();
    Run(client, 31);
    EXPECT_EQ(newClientTimes.size(), clients);
    EXPECT_TRUE(links.popUps.empty());
    EXPECT_EQ(client.socketState, SocketState::NULL_);
}

// Practice and pass-and-play have no match client.
TEST_F(ReconnectProcedure, NoClientInMatchesPlayedOnThisDevice) {
    for (const GameMode mode : {GameMode::OFFLINE, GameMode::LOCAL_PLAYER}) {
        links.match.gameMode = mode;
        Create();
        app.RunFrame();
        EXPECT_EQ(SocketController::instance, nullptr);
        EXPECT_EQ(node->GetComponent<SocketController>(), nullptr);
    }
}

// Back from the background: the loading screen for 5 s in a running match, else 3 s.
TEST_F(ReconnectProcedure, ReturnFromTheBackgroundShowsTheLoadingScreenForAWhile) {
    for (const auto& [state, seconds] :
         {std::pair{SocketState::Game_Running, 5.0}, std::pair{SocketState::NULL_, 3.0}}) {
        links.calls.clear();
        links.now = [this] { return app.Time().Time(); };
        links.callTimes.clear();
        SocketController& client = Create();
        app.RunFrame();
        client.ResetConnection();
        client.socketState = state;
        client.OnResumeGame();
        Run(client, seconds + 0.5);
        ASSERT_EQ(links.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading"}));
        EXPECT_NEAR(links.callTimes[1] - links.callTimes[0], seconds, 0.05);
        app.GetScene().Destroy(*node);
        app.RunFrame();
        links.now = nullptr;
    }
}

}  // namespace
}  // namespace matchnettest
