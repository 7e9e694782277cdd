#include "unit/match_net/MatchClientFixture.h"

namespace matchnettest {
namespace {

using nlohmann::json;

const std::string kIdentity = "connnectsenduserid";

// Each server event reaches its handler with the whole argument list.
TEST_F(MatchClientLive, EventsReachTheirHandlers) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    const std::vector<std::pair<std::string, std::string>> events = {
        {"playerObject", "OnPlayerDataFound:[{\"a\":1}]"},
        {"startRoundWaiting", "OnMatchStart:[{\"a\":1}]"},
        {"rollDiceTimer", "OnTurnTimer:[{\"a\":1}]"},
        {"moveTokenResult", "OnTokenMove:[{\"a\":1}]"},
        {"sendMessage", "OnMessage:[{\"a\":1}]"},
        {"isBotWinner", "OnBot:[{\"a\":1}]"},
        {"getPrivateRoomDetails", "OnRoomData:[{\"a\":1}]"},
    };
    for (const auto& [event, _] : events)
        harness.server->Command("emit", client.socketManager->Id(),
                                {{"event", event}, {"args", {{{"a", 1}}}}});
    ASSERT_TRUE(harness.Until([&] { return links.calls.size() == events.size(); }, 10));
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(links.calls[i], events[i].second);
}

// The round clock is shown on arrival, minutes and seconds without leading zeros.
TEST_F(MatchClientLive, RoundClockIsShownOnArrival) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    for (const json& seconds : {json(125), json(59), json(3600), json("12"), json(-3)})
        harness.server->Command("emit", client.socketManager->Id(),
                                {{"event", "roomRoundWaiting"}, {"args", {seconds}}});
    harness.server->Command("emit", client.socketManager->Id(),
                            {{"event", "roomRoundWaiting"}, {"args", {7}}});
    ASSERT_TRUE(harness.Until([&] { return links.calls.size() == 4; }, 10));
    EXPECT_EQ(links.calls, (std::vector<std::string>{"RoundClock:2 : 5", "RoundClock:0 : 59",
                                                     "RoundClock:60 : 0", "RoundClock:0 : 7"}));
}

// The server's answers to a resume and to a tournament session.
TEST_F(MatchClientLive, RefusedResumeAndFailedSessionLeadBackToTheMenu) {
    struct Case {
        GameMode mode;
        const char* event;
        const char* text;
        const char* popUp;  // null: nothing happens
    };
    const Case cases[] = {
        {GameMode::ONLINE, "userReconnectMsg", "Reconnect Success", nullptr},
        {GameMode::ONLINE, "userReconnectMsg", "Table not found", "Previous match not found [OK]"},
        {GameMode::TOURNAMENT, "sessionMessage", "Session Success", nullptr},
        {GameMode::TOURNAMENT, "sessionMessage", "Room not found", "Something went wrong [OK]"},
        {GameMode::ONLINE, "sessionMessage", "Room not found", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.text);
        links.match.gameMode = c.mode;
        links.popUps.clear();
        links.calls.clear();
        SocketController& client = Create();
        ASSERT_TRUE(UntilReceived(3));
        const std::string id = client.socketManager->Id();
        harness.server->Command("emit", id, {{"event", c.event}, {"args", {c.text}}});
        harness.server->Command("emit", id, {{"event", "isBotWinner"}, {"args", {"end"}}});
        ASSERT_TRUE(
            harness.Until([&] { return !links.calls.empty() && links.calls.back() == "OnBot:[\"end\"]"; }));
        if (!c.popUp) {
            EXPECT_TRUE(links.popUps.empty());
        } else {
            ASSERT_EQ(links.popUps.size(), 1u);
            EXPECT_EQ(links.popUps[0].text, c.popUp);
            links.popUps[0].yes();
            EXPECT_EQ(links.calls.back(), "LoadLudoMenu");
        }
        const bool leaves = c.popUp && std::string(c.event) == "userReconnectMsg";
        if (leaves) {
            ASSERT_TRUE(UntilReceived(4));
            EXPECT_EQ(Received(id)[3]["name"], "leftFromTable");
            EXPECT_EQ(links.calls.front(), "CloseLoading");
        }
        DestroyClient();
    }
}

// Offline: the network check closes the client, the reconnect procedure makes a new one (the old one
// stays closed), and a move made while the connection was down goes out behind the resume request's
// identity once connected again.
TEST_F(MatchClientLive, AMoveMadeDuringAnOutageIsSentAfterReconnection) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    const std::string first = client.socketManager->Id();
    client.SetTableId("T1");
    client.socketState = SocketState::Game_Running;
    links.online = false;
    ASSERT_TRUE(harness.Until([&] { return client.isPreocedureRunning; }, 5));
    links.online = true;
    ASSERT_FALSE(client.socketManager->IsConnected());
    client.SendTokenMoveEvent("active", 1);
    ASSERT_TRUE(UntilReceived(5));
    EXPECT_NE(client.socketManager->Id(), first);
    EXPECT_EQ(Names(Received(client.socketManager->Id())),
              (std::vector<std::string>{kIdentity, kIdentity, "moveToken", kIdentity, "userReconnect"}));
    EXPECT_EQ(Received(client.socketManager->Id())[4]["args"][0]["tableId"], "T1");
    EXPECT_EQ(Received(first).size(), 3u);
    harness.Wait(1.5);
    EXPECT_FALSE(client.isPreocedureRunning);
    EXPECT_EQ(client.socketState, SocketState::ReConnecting);  // until the server's next players object
    EXPECT_EQ(LiveConnections(), 1);
}

// A connection lost before any table was joined asks for a seat again, not to resume table "".
TEST_F(MatchClientLive, ALossBeforeATableWasJoinedJoinsAgain) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    const std::string first = client.socketManager->Id();
    harness.server->Command("disconnect", first);
    ASSERT_TRUE(
        harness.Until([&] { return client.socketManager->Id() != first && UntilReceived(3, 0.01); }, 10));
    EXPECT_EQ(Names(Received(client.socketManager->Id())),
              (std::vector<std::string>{kIdentity, kIdentity, "joinRoom"}));
    EXPECT_EQ(client.socketState, SocketState::WaitingForOpponent);
}

// Leaving: the goodbye still queued goes out at once, ahead of the messages before it, and the reset
// then drops the rest and closes the connection.
TEST_F(MatchClientLive, QueuedGoodbyeGoesOutAheadOfTheQueueBeforeTheReset) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    const std::string id = client.socketManager->Id();
    for (int i = 0; i < 10; ++i) client.SendDiceRequest(DiceNumber::ONE);
    client.LeaveTable();
    client.SendQueuedLeaveTable();
    client.ResetConnection();
    EXPECT_TRUE(client.socketRequest.empty());
    EXPECT_EQ(client.socketState, SocketState::NULL_);
    ASSERT_TRUE(harness.Until([&] { return harness.server->Last("disconnect", id) != nullptr; }));
    harness.Wait(0.5);
    EXPECT_EQ(Names(Received(id)),
              (std::vector<std::string>{kIdentity, kIdentity, "joinRoom", "leftFromTable"}));
    EXPECT_FALSE(client.isPreocedureRunning);
}

}  // namespace
}  // namespace matchnettest
