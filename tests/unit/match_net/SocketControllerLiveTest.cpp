#include "engine/log/Logger.h"
#include "unit/match_net/MatchClientFixture.h"

namespace matchnettest {
namespace {

using nlohmann::json;

const std::string kIdentity = "connnectsenduserid";

// The first connection announces the player at once, then sends what the mode asks for, each JSON
// message with the identity again ahead of it.
TEST_F(MatchClientLive, FirstMessageDependsOnTheMode) {
    struct Case {
        GameMode mode;
        bool resume;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {GameMode::ONLINE, false, {kIdentity, kIdentity, "joinRoom"}},
        {GameMode::TOURNAMENT, false, {kIdentity, kIdentity, "joinTournament"}},
        {GameMode::PlAY_WITH_FRIENDS, false, {kIdentity}},
        {GameMode::ONLINE, true, {kIdentity, kIdentity, "userReconnect"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.resume);
        links.match.gameMode = c.mode;
        links.match.tableId = c.resume ? "T5" : "";
        links.previousTable = c.resume;
        SocketController& client = Create();
        ASSERT_TRUE(UntilReceived(c.expected.size()));
        harness.Wait(0.6);  // nothing more follows
        const auto received = Received(client.socketManager->Id());
        EXPECT_EQ(Names(received), c.expected);
        EXPECT_EQ(received[0]["args"][0], (json{{"userId", "u1"}, {"socketId", client.socketManager->Id()}}));
        EXPECT_EQ(client.socketState, SocketState::WaitingForOpponent);
        if (c.resume) {
            EXPECT_EQ(received[2]["args"][0],
                      (json{{"userId", "u1"}, {"tableId", "T5"}, {"playerType", "Real"}}));
        }
        DestroyClient();
    }
}

// Every record as the server gets it, in queue order, each JSON one behind a fresh identity and the
// goodbye as plain text without one; the join request's unset texts arrive as nulls.
TEST_F(MatchClientLive, EveryRecordReachesTheServerBehindTheIdentity) {
    links.match.userChoosenColor = BoardColors::RED;
    links.match.numberOfPlayers = 4;
    engine::Logger::Capture log(harness.app.Log());
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    client.SetTableId("T1");
    client.SendDiceRequest(DiceNumber::SIX);
    client.SendTokenMoveEvent("active", 2);
    client.SendMessage("u2", "m", "Hi");
    client.SendCreateRoomRequest();
    client.SendPrivateRoomJoiningRequst("ROOM1");
    client.GetRoomDetails("ROOM1");
    client.getPendingMatches_send_emit();
    client.LeaveTable();
    EXPECT_EQ(links.calls.at(0), "ShowMessageAndChat:u1,u2,m,Hi");
    ASSERT_TRUE(UntilReceived(3 + 15));

    const auto received = Received(client.socketManager->Id());
    const std::vector<std::pair<std::string, json>> expected = {
        {"joinRoom",
         {{"userId", "u1"},
          {"roomId", "r1"},
          {"players", "4"},
          {"color", "Red"},
          {"type", "Real"},
          {"gameMode", "Classic"},
          {"value", "10.00"},
          {"isFree", "No"},
          {"playerType", "Real"},
          {"tournamentId", "r1"},
          {"currentRound", "0"},
          {"remainingTable", nullptr},
          {"RoomType", nullptr},
          {"RoomTime", nullptr}}},
        {"diceRoll",
         {{"isTest", "Yes"}, {"diceNumber", 6}, {"tableId", "T1"}, {"userId", "u1"}, {"playerType", "Real"}}},
        {"moveToken",
         {{"status", "active"},
          {"tokenIndex", 2},
          {"tableId", "T1"},
          {"userId", "u1"},
          {"playerType", "Real"}}},
        {"sendMessage",
         {{"from", "u1"},
          {"to", "u2"},
          {"title", "m"},
          {"desc", "Hi"},
          {"tableId", "T1"},
          {"userId", "u1"},
          {"playerType", "Real"}}},
        {"createPrivateRoom",
         {{"players", "4"},
          {"gameMode", "Classic"},
          {"betValue", "10.00"},
          {"roomId", "r1"},
          {"isFree", "No"},
          {"playerType", "Real"}}},
        {"joinPrivateRoom",
         {{"userId", "u1"},
          {"roomId", "r1"},
          {"players", "4"},
          {"color", "Red"},
          {"type", "Real"},
          {"gameMode", "Classic"},
          {"value", "10.00"},
          {"tableId", "ROOM1"},
          {"isFree", "No"},
          {"playerType", "Real"}}},
        {"getPrivateRoomDetails", {{"tableId", "ROOM1"}}},
        {"getPendingMatches", {{"userId", "u1"}}},
    };
    size_t at = 1;  // after the identity of the connect event
    for (const auto& [name, payload] : expected) {
        SCOPED_TRACE(name);
        ASSERT_LT(at + 1, received.size());
        EXPECT_EQ(received[at]["name"], kIdentity);
        EXPECT_EQ(received[at + 1]["name"], name);
        EXPECT_EQ(received[at + 1]["args"], json::array({payload}));
        at += 2;
    }
    ASSERT_EQ(received.size(), at + 1);
    EXPECT_EQ(received[at]["name"], "leftFromTable");
    EXPECT_EQ(received[at]["args"], json::array({""}));
    // The log keeps the text as written, in declaration order.
    EXPECT_TRUE(log.Contains(
        R"(emit {"userId":"u1","roomId":"r1","players":"4","color":"Red","type":"Real","gameMode":"Classic",)"
        R"("value":"10.00","isFree":"No","playerType":"Real","tournamentId":"r1","currentRound":"0",)"
        R"("remainingTable":null,"RoomType":null,"RoomTime":null} event joinRoom)"));
}

// A burst of server events is handled one at a time, in arrival order, at least 0.2 s apart.
TEST_F(MatchClientLive, TenQueuedEventsAreHandledInOrderOverTwoSeconds) {
    SocketController& client = Create();
    ASSERT_TRUE(UntilReceived(3));
    for (int i = 0; i < 10; ++i)
        harness.server->Command("emit", client.socketManager->Id(), {{"event", "diceResult"}, {"args", {i}}});
    ASSERT_TRUE(harness.Until([&] { return links.calls.size() == 10; }, 10));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(links.calls[i], "OnDiceResult:[" + std::to_string(i) + "]");
        if (i > 0) {
            EXPECT_GE(links.callTimes[i] - links.callTimes[i - 1], 0.2 - 0.01) << i;
        }
    }
    EXPECT_GE(links.callTimes[9] - links.callTimes[0], 1.8 - 0.05);
}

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
