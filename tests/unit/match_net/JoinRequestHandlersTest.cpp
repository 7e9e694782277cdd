// The match client's open-rooms reply, join requests and approvals: what counts, for which table and
// in which mode, and the requests left standing when the client ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "unit/match_net/MatchClientFixture.h"

namespace matchnettest {
namespace {

using nlohmann::json;

// Gives each waiting request as its event name, a space and its payload, in queue order, so tests
// compare the exact text that is to be sent.
std::vector<std::string> Queued(const SocketController& client) {
    std::vector<std::string> lines;
    for (const auto& request : client.socketRequest)
        lines.push_back(request.emitEvent + " " + request.requestDataStructure);
    return lines;
}

// The same seated players are stored under both "players" and "players1", and each gets a name
// derived from its socket, such as P-a for socket a.
json Room(int64_t tableId, int players, double entry, std::vector<std::string> sockets) {
    json seated = json::array();
    for (const auto& socket : sockets)
        seated.push_back({{"userName", "P-" + socket}, {"socketId", socket}, {"userId", 7}});
    return {{"tableId", tableId},  {"roomId", "pc4-10"}, {"matchPlayers", players}, {"adminCommision", 10},
            {"matchValue", entry}, {"players", seated},  {"players1", seated}};
}

class JoinRequests : public MatchClientLive {
protected:
    // The mode is set before the client is created. The table, the state and the empty queue are
    // set after its first frame, so that whatever start-up did to them does not reach the test.
    SocketController& Friends(const std::string& table, SocketState state = SocketState::WaitingForOpponent) {
        links.match.gameMode = GameMode::PlAY_WITH_FRIENDS;
        SocketController& client = Create();
        harness.app.RunFrame();
        client.TABLE_ID = table;
        client.socketState = state;
        client.socketRequest.clear();
        return client;
    }
};

TEST_F(JoinRequests, ARequestAsksOnlyForTheOwnTableBeforeTheMatchRuns) {
    // This is 2^53 + 1, which a double cannot hold: a trip through one gives 9007199254740992, and
    // the request would no longer match the table.
    const std::string longId = "9007199254740993";  // beyond a float's and an int's digits
    SocketController& client = Friends(longId);
    const json request = json::array(
        {{{"tableIdTOJoin", 9007199254740993LL}, {"senderUserName", "Ravi"}, {"senderSocketId", "s-ravi"}}});
    struct Case {
        const char* what;
        json args;
    } ignored[] = {
        {"another table",
         json::array({{{"tableIdTOJoin", 42}, {"senderUserName", "Ravi"}, {"senderSocketId", "s"}}})},
        {"no object", json::array({"Ravi"})},
        {"two arguments", json::array({request[0], request[0]})},
        {"no sender socket",
         json::array({{{"tableIdTOJoin", 9007199254740993LL}, {"senderUserName", "Ravi"}}})},
    };
    // These run while the client is waiting for an opponent, so each one is turned down for its
    // own content and not for the state.
    for (const auto& c : ignored) {
        client.OnreceiveJoinRequest(c.args);
        EXPECT_TRUE(links.popUps.empty()) << c.what;
    }
    // The same request is tried in both states, so the state alone explains why the first try is
    // ignored and the second opens a pop-up.
    client.socketState = SocketState::Game_Running;
    client.OnreceiveJoinRequest(request);
    EXPECT_TRUE(links.popUps.empty()) << "a running match";

    client.socketState = SocketState::WaitingForOpponent;
    client.OnreceiveJoinRequest(request);
    ASSERT_EQ(links.popUps.size(), 1u);
    EXPECT_EQ(links.popUps[0].text, "Ravi want to join your table [Accept/Reject]");
    EXPECT_TRUE(Queued(client).empty()) << "nothing goes out before an answer";
    // Accepting queues the approval. The table id goes out as a string here, although it came in
    // as a number.
    links.popUps[0].yes();
    EXPECT_EQ(Queued(client), std::vector<std::string>{R"(approveJoinRequest {"tableIdTOJoin":")" + longId +
                                                       R"(","senderSocketId":"s-ravi"})"});
}

TEST_F(JoinRequests, AnApprovalCountsOnlyForATableThisClientAskedFor) {
    SocketController& client = Friends("");
    // Takes the id as JSON because the tests send it both as a string and as a floating-point
    // number.
    auto approve = [&](const json& tableId) {
        client.OnapproveJoinRequest(json::array({{{"tableId", tableId}}}));
    };
    approve("500");
    EXPECT_TRUE(links.calls.empty()) << "nobody asked";
    // Sending the request is what makes table 500 count as asked for. Its id is written to the
    // payload as a number.
    client.Send_joinRequiest_to_join(sendjoinRequest_data::For(500, "", "Asha", "me", "them"));
    EXPECT_EQ(Queued(client),
              std::vector<std::string>{
                  R"(sendJoinRequest {"tableIdTOJoin":500,"senderUserId":0,)"
                  R"("senderUserName":"Asha","senderSocketId":"me","receiverSocketId":"them"})"})
        << "a guest's empty id goes as 0";
    approve("501");
    EXPECT_TRUE(links.calls.empty());
    // A floating-point 500.0 must match the table asked for and be passed on as "500", without a
    // decimal part.
    approve(500.0);
    EXPECT_EQ(links.calls, (std::vector<std::string>{"ClosePending", "RequestRoomDetails:500"}));

    links.calls.clear();
    // The earlier approval did not use up the request for table 500, so it counts again. Coming
    // from the search, it marks the room for rejoining and loads the menu instead of asking for
    // the details here.
    links.joinRequestFromSearch = true;
    approve("500");
    EXPECT_EQ(links.calls, (std::vector<std::string>{"RejoinRoomPending:500", "LoadLudoMenu"}));

    links.calls.clear();
    links.match.gameMode = GameMode::ONLINE;
    approve("500");
    EXPECT_TRUE(links.calls.empty()) << "outside friends mode";
}

TEST_F(JoinRequests, TheOpenRoomsReplyShowsTheListUnlessTheWaitingRoomAsked) {
    SocketController& client = Friends("");
    // The last entry is a string and is skipped, while the two rooms around it are kept.
    const json reply = json::array({Room(31, 4, 10, {"a", "b"}), Room(32, 2, 50, {"c"}), "not a room"});
    links.openRoomsRequested = true;
    client.getpendingmatches_responce_on(reply);
    ASSERT_EQ(client.pendingprivatematchplayers.size(), 2u);
    EXPECT_EQ(client.pendingprivatematchplayers[0].players1.size(), 2u);
    EXPECT_EQ(links.calls, std::vector<std::string>{"ShowPending"});
    EXPECT_FALSE(links.openRoomsRequested);
    EXPECT_TRUE(Queued(client).empty());

    links.calls.clear();
    // The first reply has already cleared the open-rooms flag, so this second one answers the
    // notification alone. It names table 31, which is in the reply, and still neither shows the
    // list nor queues a request.
    links.friendNotification = true;
    links.match.tableId = "31";
    client.socket_id = "own";
    client.getpendingmatches_responce_on(reply);
    EXPECT_TRUE(links.calls.empty()) << "no list for a notification reply";
    EXPECT_FALSE(links.friendNotification);
    EXPECT_TRUE(Queued(client).empty()) << "the waiting room's requests are only logged";
}

TEST_F(JoinRequests, RequestsLeftStandingEndWithTheClient) {
    // The client has to exist before the flags are set, as it is the client's end that must clear
    // them; no reply arrives in between.
    Friends("");
    links.openRoomsRequested = true;
    links.friendNotification = true;
    DestroyClient();
    EXPECT_FALSE(links.openRoomsRequested);
    EXPECT_FALSE(links.friendNotification);
}

}  // namespace
}  // namespace matchnettest
