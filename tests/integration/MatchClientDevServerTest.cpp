// The match client against the dev server's match server: what reaches the server, byte for byte as
// its recorder kept it, and how the client comes back from dropped and refused connections.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Scene.h"
#include "match/net/SocketController.h"
#include "support/DevServerHooks.h"
#include "unit/match_net/FakeSocketLinks.h"

namespace {

using nlohmann::json;

// The match client of a real player against the dev server with quick bots, in a real-time app; the
// match controller and screens are stood in for, so the server's table events are only recorded.
class MatchClientDevServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        const json created =
            hooks.Post("users", {{"mobile", "9876500001"}, {"name", "Tester"}, {"mainWallet", 500}});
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
    SocketController& Create() {
        node_ = &app.GetScene().CreateRoot("Match");
        client_ = &node_->AddComponent<SocketController>();
        return *client_;
    }
    void DestroyClient() {
        app.GetScene().Destroy(*node_);
        app.RunFrame();
        client_ = nullptr;
        last_ = nullptr;
    }
    // Runs frames until `done` holds, noting each new client and the longest incoming queue; false
    // after `seconds` of wall-clock time.
    bool Until(const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            app.RunFrame();
            if (client_ && client_->socketManager.get() != last_) {
                last_ = client_->socketManager.get();
                newClientTimes.push_back(app.Time().Time());
            }
            if (client_) longestQueue = std::max(longestQueue, client_->socketResponse.size());
            if (done()) return true;
        }
        return false;
    }

    // What the server received from connection `socketId`, oldest first: "event argument-text".
    std::vector<std::string> Wire(const std::string& socketId) const {
        return hooks.Received(links.userId, socketId);
    }
    std::string CurrentId() const { return client_->socketManager->Id(); }
    // Until the current client is connected and the server has `count` events from it.
    bool UntilReceived(size_t count, double seconds = 15) {
        auto nextLook = std::chrono::steady_clock::now();
        return Until(
            [&] {
                if (!client_->socketManager->IsConnected() || std::chrono::steady_clock::now() < nextLook)
                    return false;
                nextLook = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
                return Wire(CurrentId()).size() >= count;
            },
            seconds);
    }
    std::string Identity(const std::string& socketId) const {
        return testsupport::IdentityLine(links.userId, socketId);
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
    // Whether a handler `prefix` got an event whose element 0 has every key and value of `fields`.
    bool Called(const std::string& prefix, const json& fields) const {
        for (const auto& call : links.calls) {
            if (call.rfind(prefix, 0) != 0) continue;
            const json args = json::parse(call.substr(prefix.size()), nullptr, false);
            if (!args.is_array() || args.empty() || !args[0].is_object()) continue;
            bool all = true;
            for (const auto& [key, value] : fields.items()) all = all && args[0].value(key, json()) == value;
            if (all) return true;
        }
        return false;
    }
    // Joins a table and waits for the player's first turn; the table's id.
    std::string SitUntilMyTurn() {
        Create();
        if (!Until([&] { return MyTurn(); }, 20)) return "";
        const std::string tableId = LastPlayers()[0]["tableId"];
        client_->SetTableId(tableId);
        client_->socketState = SocketState::Game_Running;  // the match controller's part
        return tableId;
    }
    std::vector<double> OffsetsFrom(double start) const {
        std::vector<double> offsets;
        for (double t : newClientTimes)
            if (t >= start) offsets.push_back(t - start);
        return offsets;
    }

    testsupport::DevServerProcess server{{"--quiet", "--bot-wait", "0.3", "--bot-roll", "0.05", "--bot-move",
                                          "0.05", "--step-time", "0.05", "--turn-gap", "0.05"}};
    testsupport::DevServerHooks hooks{server};
    FakeSocketLinks links;
    SocketLinks::Scoped scoped{links};
    engine::Application app{RealTime(), engine::Settings{}};
    SocketController* client_ = nullptr;
    std::vector<double> newClientTimes;
    size_t longestQueue = 0;

private:
    engine::Node* node_ = nullptr;
    const engine::SocketIoClient* last_ = nullptr;
};

// At a running table every record goes out as written (key order, numbers, nulls, colour names,
// text as UTF-8), each JSON one right behind an identity with the current connection id, the goodbye
// as plain text without one; the server takes them (the chat comes back).
TEST_F(MatchClientDevServer, EveryRecordReachesTheServerAsWrittenBehindAnIdentity) {
    links.match.userChoosenColor = BoardColors::YELLOW;
    engine::Logger::Capture log(app.Log());
    SocketController& client = Create();
    ASSERT_TRUE(Until([&] { return !LastPlayers().empty(); }, 20));
    const std::string table = LastPlayers()[0]["tableId"];
    client.SetTableId(table);
    client.SendDiceRequest(DiceNumber::SIX);
    client.SendTokenMoveEvent("active", 2);
    client.SendMessage("9000001", "m", "Hi ₹");
    client.SendCreateRoomRequest();
    links.match.userChoosenColor = static_cast<BoardColors>(7);
    client.SendPrivateRoomJoiningRequst("ROOM1");
    client.GetRoomDetails("ROOM1");
    client.getPendingMatches_send_emit();
    client.LeaveTable();
    ASSERT_TRUE(UntilReceived(18));

    const std::string id = CurrentId();
    const std::string user = links.userId;
    const std::string tail =
        R"(,"tableId":")" + table + R"(","userId":")" + user + R"(","playerType":"Real"})";
    const std::vector<std::string> records = {
        R"(joinRoom {"userId":")" + user +
            R"(","roomId":"c2-10","players":"2","color":"Yellow","type":"Real","gameMode":"Classic",)"
            R"("value":"10.00","isFree":"No","playerType":"Real","tournamentId":"c2-10","currentRound":"0",)"
            R"("remainingTable":null,"RoomType":null,"RoomTime":null})",
        R"(diceRoll {"isTest":"Yes","diceNumber":6)" + tail,
        R"(moveToken {"status":"active","tokenIndex":2)" + tail,
        R"(sendMessage {"from":")" + user + R"(","to":"9000001","title":"m","desc":"Hi ₹")" + tail,
        R"(createPrivateRoom {"players":"2","gameMode":"Classic","betValue":"10.00","roomId":"c2-10",)"
        R"("isFree":"No","playerType":"Real"})",
        R"(joinPrivateRoom {"userId":")" + user +
            R"(","roomId":"c2-10","players":"2","color":"Red","type":"Real","gameMode":"Classic",)"
            R"("value":"10.00","tableId":"ROOM1","isFree":"No","playerType":"Real"})",
        R"(getPrivateRoomDetails {"tableId":"ROOM1"})",
        R"(getPendingMatches {"userId":")" + user + R"("})",
    };
    std::vector<std::string> expected = {Identity(id)};  // on connecting
    for (const std::string& record : records) {
        expected.push_back(Identity(id));
        expected.push_back(record);
    }
    expected.push_back(R"(leftFromTable "")");
    EXPECT_EQ(Wire(id), expected);
    EXPECT_TRUE(Until([&] { return Called("OnMessage:", {{"from", user}, {"desc", "Hi ₹"}}); }, 5));
    // The log keeps the text as the record writer made it.
    EXPECT_TRUE(log.Contains("emit " + records[0].substr(9) + " event joinRoom"));
}

// The first connection announces the player and then asks what the mode asks for; a resume the
// server refuses leaves the table with the plain goodbye.
TEST_F(MatchClientDevServer, FirstMessageDependsOnTheMode) {
    const json registered = hooks.PostRoute(server.TournamentPort(), "/tournamentRegistration",
                                            {{"userId", links.userId}, {"tournamentId", "2"}});
    ASSERT_EQ(registered.value("success", ""), "1") << registered.dump();
    ASSERT_TRUE(
        hooks.Post("tournament", {{"tournamentId", "2"}, {"startInSeconds", 0}}).value("status", false));
    const std::string user = links.userId;
    struct Case {
        GameMode mode;
        BoardColors color;
        bool resume;
        std::vector<std::string> after;  // what follows the identity of the connect event
        const char* popUp;
    };
    const std::vector<Case> cases = {
        {GameMode::ONLINE,
         BoardColors::BLUE,
         false,
         {"", R"(joinRoom {"userId":")" + user +
                  R"(","roomId":"c2-10","players":"2","color":"Blue","type":"Real","gameMode":"Classic",)"
                  R"("value":"10.00","isFree":"No","playerType":"Real","tournamentId":"c2-10",)"
                  R"("currentRound":"0","remainingTable":null,"RoomType":null,"RoomTime":null})"},
         nullptr},
        {GameMode::TOURNAMENT,
         BoardColors::GREEN,
         false,
         {"", R"(joinTournament {"userId":")" + user +
                  R"(","roomId":"2","players":"4","color":"Green","type":"Real","gameMode":"Quick",)"
                  R"("value":"","isFree":"No","playerType":"Real","tournamentId":"2","currentRound":"1",)"
                  R"("remainingTable":"100","RoomType":null,"RoomTime":null})"},
         nullptr},
        {GameMode::PlAY_WITH_FRIENDS, BoardColors::BLUE, false, {}, nullptr},
        {GameMode::ONLINE,
         BoardColors::RED,
         true,
         {"", R"(userReconnect {"userId":")" + user + R"(","tableId":"T5","playerType":"Real"})",
          R"(leftFromTable "")"},
         "Previous match not found [OK]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.resume);
        links.match.gameMode = c.mode;
        links.match.userChoosenColor = c.color;
        links.match.tableId = c.resume ? "T5" : "";
        links.previousTable = c.resume;
        const bool tournament = c.mode == GameMode::TOURNAMENT;
        links.match.roomId = tournament ? "2" : "c2-10";
        links.match.numberOfPlayers = tournament ? 4 : 2;
        links.match.isQuickMode = tournament;
        links.match.entryAmount = tournament ? "" : "10.00";
        links.match.currentTournamentRound = tournament ? 1 : 0;
        links.match.remainingTime = tournament ? std::optional<std::string>("100") : std::nullopt;
        links.popUps.clear();
        links.calls.clear();
        Create();
        ASSERT_TRUE(UntilReceived(1 + c.after.size()));
        Until([] { return false; }, 1.0);  // nothing more follows
        const std::string id = CurrentId();
        std::vector<std::string> expected = {Identity(id)};
        for (const std::string& line : c.after) expected.push_back(line.empty() ? Identity(id) : line);
        EXPECT_EQ(Wire(id), expected);
        EXPECT_EQ(client_->socketState, SocketState::WaitingForOpponent);
        ASSERT_EQ(links.popUps.size(), c.popUp ? 1u : 0u);
        if (c.popUp) {
            EXPECT_EQ(links.popUps[0].text, c.popUp);
        }
        if (tournament) {  // seated: the waiting clock runs
            EXPECT_NE(std::find(links.calls.begin(), links.calls.end(), "OnMatchStart:[1]"),
                      links.calls.end());
        }
        DestroyClient();
    }
}

// A burst of server events waits in the queue and is handled one at a time, in arrival order, one each
// fifth of a second. The burst is handled in virtual time, where no late frame shortens a gap.
TEST_F(MatchClientDevServer, TenPushedEventsAreHandledInOrderOverTwoSeconds) {
    links.match.gameMode = GameMode::PlAY_WITH_FRIENDS;  // no table: nothing else comes
    Create();
    ASSERT_TRUE(UntilReceived(1));
    app.Time().SetRealTime(false);
    app.RunFrames(30);  // the handling timer is on time again after any late real-time frame
    std::vector<json> pushes;
    for (int i = 0; i < 10; ++i)
        pushes.push_back({{"userId", links.userId}, {"event", "diceResult"}, {"args", {{{"n", i}}}}});
    hooks.PostEach("push", pushes);  // sent to the socket before the hook answers
    ASSERT_TRUE(Until([&] { return links.calls.size() == 10; }, 15));
    EXPECT_GT(longestQueue, 1u);
    const double frame = 1.0 / 100;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(links.calls[i], "OnDiceResult:[{\"n\":" + std::to_string(i) + "}]");
        if (i > 0) {
            EXPECT_NEAR(links.callTimes[i] - links.callTimes[i - 1], 0.2, frame) << i;
        }
    }
}

// The socket is dropped while every connection is refused: new clients at 0, 1, 4, ... 28 s of the
// procedure, Retry/Cancel at 30 s (run in virtual time); once the server lets clients in again Retry
// connects, asks to resume the table, and the server's next players object returns the match to running.
TEST_F(MatchClientDevServer, RefusedReconnectsEndInRetryWhichResumesTheTable) {
    const std::string table = SitUntilMyTurn();
    ASSERT_FALSE(table.empty()) << "no turn";
    ASSERT_TRUE(hooks.Post("refuse", {{"seconds", 600}}).value("status", false));
    ASSERT_EQ(hooks.Post("drop", {{"userId", links.userId}}).value("dropped", 0), 1);
    ASSERT_TRUE(Until([&] { return client_->isPreocedureRunning; }, 5));
    const double start = newClientTimes.back();
    app.Time().SetRealTime(false);
    ASSERT_TRUE(Until([&] { return !links.popUps.empty(); }, 60));
    const double shown = app.Time().Time() - start;
    std::vector<double> offsets = OffsetsFrom(start);
    ASSERT_EQ(offsets.size(), 11u);
    for (size_t i = 0; i < offsets.size(); ++i)
        EXPECT_NEAR(offsets[i], i == 0 ? 0 : 1 + 3.0 * (i - 1), 0.05) << i;
    EXPECT_NEAR(shown, 30, 0.05);
    EXPECT_EQ(links.popUps[0].text,
              "ReConnect Attempt failed, please check your network connection [Retry/Cancel]");
    EXPECT_FALSE(client_->isPreocedureRunning);
    EXPECT_EQ(client_->socketState, SocketState::ReConnecting);

    app.Time().SetRealTime(true);
    ASSERT_TRUE(hooks.Post("refuse", {{"seconds", 0}}).value("status", false));
    links.popUps[0].yes();
    ASSERT_TRUE(Until([&] { return client_->socketState == SocketState::Game_Running; }, 15));
    const std::string id = CurrentId();
    EXPECT_EQ(Wire(id),
              (std::vector<std::string>{Identity(id), Identity(id),
                                        R"(userReconnect {"userId":")" + links.userId + R"(","tableId":")" +
                                            table + R"(","playerType":"Real"})"}));
    EXPECT_EQ(LastPlayers()[0]["tableId"], table);
    EXPECT_EQ(links.popUps.size(), 1u);
}

// The player rolls a six, then loses the socket while connections are refused for 2.5 s and moves a
// token during the outage: the client that connects sends the move (behind its identity) ahead of the
// resume request, the table plays it, and the match runs again.
TEST_F(MatchClientDevServer, MoveMadeDuringAnOutageReachesTheTableAfterReconnection) {
    const std::string table = SitUntilMyTurn();
    ASSERT_FALSE(table.empty()) << "no turn";
    client_->SendDiceRequest(DiceNumber::SIX);
    ASSERT_TRUE(Until(
        [&] {
            return Called("OnDiceResult:", {{"userId", links.userId}, {"diceNumber", 6}});
        },
        5));

    ASSERT_TRUE(hooks.Post("refuse", {{"seconds", 2.5}}).value("status", false));
    ASSERT_EQ(hooks.Post("drop", {{"userId", links.userId}}).value("dropped", 0), 1);
    ASSERT_TRUE(Until([&] { return client_->isPreocedureRunning; }, 5));
    const double start = newClientTimes.back();
    client_->SendTokenMoveEvent("active", 0);
    ASSERT_TRUE(Until([&] { return client_->socketState == SocketState::Game_Running; }, 15));
    EXPECT_GE(OffsetsFrom(start).size(), 2u);  // at least one refused client before
    EXPECT_TRUE(Until([&] { return !client_->isPreocedureRunning; }, 1.5));  // ends on its next tick
    ASSERT_TRUE(Until(
        [&] {
            return Called("OnTokenMove:", {{"userId", links.userId}, {"tokenIndex", 0}});
        },
        5));
    const std::string id = CurrentId();
    EXPECT_EQ(Wire(id),
              (std::vector<std::string>{Identity(id), Identity(id),
                                        R"(moveToken {"status":"active","tokenIndex":0,"tableId":")" + table +
                                            R"(","userId":")" + links.userId + R"(","playerType":"Real"})",
                                        Identity(id),
                                        R"(userReconnect {"userId":")" + links.userId + R"(","tableId":")" +
                                            table + R"(","playerType":"Real"})"}));
    EXPECT_TRUE(links.popUps.empty());
}

}  // namespace
