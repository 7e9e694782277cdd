// Whole online matches in the headless app against the dev server: the player taps from the home
// screen through the set-up screen and the waiting room to a table, the server's bots play the other
// seats, the server's lists drive the board to the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/net/SocketIoClient.h"
#include "engine/ui/Image.h"
#include "integration/BoardMatchDriver.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "support/DevServerHooks.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

// Bots sit down after 1 s, so the waiting room stays up long enough to be looked at.
const std::vector<std::string> kFastServer = {"--bot-wait", "1",    "--bot-roll",  "0.05",
                                              "--bot-move", "0.05", "--step-time", "0.05",
                                              "--turn-gap", "0.05", "--turn-time", "3"};

// The fast server with some of its flags changed (a later flag wins).
std::vector<std::string> FastServer(std::vector<std::string> changes) {
    std::vector<std::string> flags = kFastServer;
    flags.insert(flags.end(), changes.begin(), changes.end());
    return flags;
}

InGameManager* Match() { return InGameManager::instance; }

// One counter of the player's progress as uploaded to the dev server: row ONLINE, the given column;
// -1 while nothing was uploaded.
int UploadedCounter(const testsupport::DevServerProcess& server, const std::string& userId,
                    MatchCounters column) {
    const auto reply = testsupport::DevServerHooks(server).PostRoute(server.ApiPort(), "/getplayerProgress",
                                                                     {{"userId", userId}});
    if (!reply.is_object() || !reply.contains("result") || !reply["result"].contains("playerProgress"))
        return -1;
    const auto& stored = reply["result"]["playerProgress"];
    if (!stored.is_string()) return -1;
    const auto progress = nlohmann::json::parse(stored.get<std::string>(), nullptr, false);
    const size_t cell = static_cast<size_t>(GameMode::ONLINE) * 4 + static_cast<size_t>(column);
    if (!progress.contains("winMatches") || progress["winMatches"].size() <= cell) return -1;
    return progress["winMatches"][cell].get<int>();
}

// The tables the dev server holds, as its hook lists them; empty when it did not answer.
nlohmann::json Tables(const testsupport::DevServerProcess& server) {
    const auto reply = testsupport::DevServerHooks(server).Get("tables");
    return reply.is_object() && reply.contains("tables") ? reply["tables"] : nlohmann::json::array();
}

std::string CurrentSocketId() { return SocketController::instance->socketManager->Id(); }

bool Running() {
    return SocketController::instance && SocketController::instance->socketState == SocketState::Game_Running;
}

bool ResultShown() {
    return InGameUiManager::instance &&
           InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen);
}

// Lives as a seat shows them: its filled life icons.
int ShownLives(const PlayerScript& seat) {
    int filled = 0;
    for (const auto& life : seat.lifeImages)
        filled += life && InGameUiManager::instance &&
                  life->Sprite() == InGameUiManager::instance->filledLifeSprite;
    return filled;
}

// Lets a dev server hook be polled from a frame loop at most every 0.2 s.
class PollPace {
public:
    bool Due() {
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(200)) return false;
        last_ = now;
        return true;
    }

private:
    std::chrono::steady_clock::time_point last_{};
};

struct TableKind {
    int players;
    bool quick;
};

void PrintTo(const TableKind& kind, std::ostream* out) {
    *out << kind.players << (kind.quick ? " seats, quick" : " seats, classic");
}

class OnlineMatchTest : public ::testing::TestWithParam<TableKind> {};

// The player never rolls: every turn of theirs times out and costs a life; with none left they are out.
// Two seats: the bot is the last one in and wins. Four seats: with no human left in play the server
// names the best-placed bot the winner at once. Either way the result screen counts the loss and
// uploads it.
TEST_P(OnlineMatchTest, IdlePlayerLosesItsLivesAndTheResultScreenCountsTheLoss) {
    const TableKind table = GetParam();
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server,
                                   "98765000" + std::to_string(table.players) + (table.quick ? "2" : "1"));
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(table.players, table.quick)) << phone.Output();

    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    const MatchDetails& match = GlobalGameManager::instance->GetMatchDetails();
    EXPECT_FALSE(match.tableId.empty());
    ASSERT_TRUE(match.playerDetails);
    EXPECT_EQ(match.playerDetails->size(), static_cast<size_t>(table.players));
    int seated = 0;
    for (const auto& seat : Match()->GetAllPlayers()) {
        if (!seat) continue;
        ++seated;
        EXPECT_EQ(seat->isQuickMode(), table.quick);
    }
    EXPECT_EQ(seated, table.players);
    PlayerScript* me = Match()->GetMyPlayerObject();
    ASSERT_NE(me, nullptr);
    // What the taps asked for, as the server received it: the chosen table from the set-up screen.
    const std::string socketId = CurrentSocketId();
    const std::string identity = testsupport::IdentityLine(phone.UserId(), socketId);
    const std::string seats = std::to_string(table.players);
    const std::string room = std::string(table.quick ? "q" : "c") + seats + "-10";
    const std::string mode = table.quick ? "Quick" : "Classic";
    EXPECT_EQ(testsupport::DevServerHooks(server).Received(phone.UserId(), socketId),
              (std::vector<std::string>{
                  identity, identity,
                  R"(joinRoom {"userId":")" + phone.UserId() + R"(","roomId":")" + room + R"(","players":")" +
                      seats + R"(","color":"Blue","type":"Real","gameMode":")" + mode +
                      R"(","value":"10.00","isFree":"No","playerType":"Real","tournamentId":")" + room +
                      R"(","currentRound":"0","remainingTable":null,"RoomType":"normal","RoomTime":"0"})"}));
    EXPECT_EQ(Match()->SeatIndexOf(*me), 0);

    int fewestLives = 99;  // lowest seen while the match runs
    ASSERT_TRUE(phone.RunUntil(
        [&] {
            if (Match() && Match()->GetMyPlayerObject()) fewestLives = std::min(fewestLives, ShownLives(*me));
            return ResultShown();
        },
        150))
        << phone.Output() << server.Log();
    EXPECT_LT(fewestLives, 3);
    EXPECT_TRUE(me->IsLeft());
    EXPECT_TRUE(phone.Run("until \"You Lose\" 5\n")) << phone.Output();
    ASSERT_TRUE(match.winnersList);
    ASSERT_EQ(match.winnersList->size(), 1u);
    EXPECT_NE(match.winnersList->front(), phone.UserId());
    const MatchCounters loss = table.quick ? MatchCounters::QuickLose : MatchCounters::ClassicLose;
    EXPECT_TRUE(phone.RunUntil([&] { return UploadedCounter(server, phone.UserId(), loss) == 1; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Tables, OnlineMatchTest,
                         ::testing::Values(TableKind{2, false}, TableKind{2, true}, TableKind{4, false},
                                           TableKind{4, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.players) +
                                    (info.param.quick ? "Quick" : "Classic");
                         });

// A second player at the phone's table who speaks the match protocol over a connection of its own,
// driven by the phone's network step: it sits at a room and leaves when told.
class SocketPlayer {
public:
    SocketPlayer(engine::Application& app, const testsupport::DevServerProcess& server, std::string mobile)
        : client_(app.Io(), app.Log(), server.Url(server.TournamentPort())) {
        const std::string body = R"({"mobile":")" + mobile + R"(","name":"Second","mainWallet":"100"})";
        const auto reply = testsupport::DevServerHooks(server).Post("users", nlohmann::json::parse(body));
        if (reply.is_object() && reply.contains("user")) userId_ = reply["user"].value("userId", "");
        client_.On("connect", [this](const nlohmann::json&) {
            client_.Emit("connnectsenduserid",
                         nlohmann::json{{"userId", userId_}, {"socketId", client_.Id()}});
        });
        client_.On("playerObject", [this](const nlohmann::json& args) {
            if (args.is_array() && !args.empty() && args[0].is_array() && !args[0].empty() &&
                args[0][0].value("isStart", false))
                started_ = true;
        });
        client_.Open();
    }

    const std::string& UserId() const { return userId_; }
    bool Connected() const { return client_.IsConnected(); }
    bool Started() const { return started_; }
    void Join(const std::string& roomId, int players) {
        client_.Emit("joinRoom", nlohmann::json{{"userId", userId_},
                                                {"roomId", roomId},
                                                {"players", std::to_string(players)},
                                                {"gameMode", "Classic"},
                                                {"playerType", "Real"}});
    }
    void Leave() { client_.Emit("leftFromTable", ""); }

private:
    std::string userId_;
    bool started_ = false;
    engine::SocketIoClient client_;
};

// A second player sits at the phone's four-seat table (the server waits for it, then bots take the
// other seats) and leaves in mid-match: the phone's board shows that seat as gone, the match goes on
// without it, and with the phone out of lives too it reaches its result.
TEST(OnlineMatchLeave, APlayerWhoLeavesShowsAsGoneAndTheMatchGoesOnToItsResult) {
    testsupport::DevServerProcess server(FastServer({"--bot-wait", "3", "--lives", "2"}));
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, "9876500061");
    ASSERT_TRUE(phone.Seeded());
    SocketPlayer second(phone.App(), server, "9876500062");
    ASSERT_FALSE(second.UserId().empty());
    ASSERT_TRUE(phone.SitAtTable(4, false)) << phone.Output();
    PollPace pace;
    auto phoneIsWaiting = [&] {
        if (!pace.Due()) return false;
        for (const auto& table : Tables(server))
            if (table.value("state", "") == "waiting" &&
                table["players"].dump().find(phone.UserId()) != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(phone.RunUntil([&] { return second.Connected() && phoneIsWaiting(); }, 20)) << server.Log();
    second.Join("c4-10", 4);
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    ASSERT_TRUE(second.Started());
    PlayerScript* gone = Match()->GetPlayerObject(second.UserId());
    ASSERT_NE(gone, nullptr);
    EXPECT_FALSE(gone->IsLeft());
    PlayerScript* me = Match()->GetMyPlayerObject();

    second.Leave();
    ASSERT_TRUE(phone.RunUntil([&] { return gone->IsLeft(); }, 10)) << phone.Output() << server.Log();
    ASSERT_TRUE(gone->leftImage);
    EXPECT_TRUE(gone->leftImage->ActiveInHierarchy());
    const int livesWhenItLeft = ShownLives(*me);
    EXPECT_GT(livesWhenItLeft, 0);
    EXPECT_FALSE(ResultShown());

    ASSERT_TRUE(phone.RunUntil(ResultShown, 60)) << phone.Output() << server.Log();
    EXPECT_TRUE(me->IsLeft());
    EXPECT_TRUE(gone->IsLeft());
    EXPECT_TRUE(phone.Run("until \"You Lose\" 5\n")) << phone.Output();
    const auto& winners = *GlobalGameManager::instance->GetMatchDetails().winnersList;
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_NE(winners.front(), phone.UserId());
    EXPECT_NE(winners.front(), second.UserId());
    EXPECT_TRUE(phone.RunUntil(
        [&] { return UploadedCounter(server, phone.UserId(), MatchCounters::ClassicLose) == 1; }, 10));
}

// The positions of a player's tokens as the dev server holds them; empty when it holds no such player.
std::vector<int> ServerTokens(const testsupport::DevServerProcess& server, const std::string& userId) {
    std::vector<int> positions;
    for (const auto& table : Tables(server))
        for (const auto& player : table["players"])
            if (player.value("userId", "") == userId)
                for (const auto& token : player["fourToken"])
                    positions.push_back(token.value("position", -1));
    return positions;
}

// The player plays through the screen: taps the dice on its turns and then a highlighted token. The bot
// rolls nothing but ones, so it never leaves its yard and only the player's moves change the board.
// The player's rolls and taps reach the table: the server's positions come to match the board's.
TEST(OnlineMatchPlay, PlayerRollsAndMovesThroughTheScreenAndTheServerAgrees) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    ASSERT_TRUE(testsupport::DevServerHooks(server)
                    .Post("dice", {{"faces", nlohmann::json::array({1})}, {"repeat", true}})
                    .value("status", false));
    testsupport::OnlinePhone phone(server, "9876500071");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    PlayerScript* me = Match()->GetMyPlayerObject();
    ASSERT_NE(me, nullptr);

    auto boardTokens = [&] {
        std::vector<int> positions;
        for (const auto& token : me->tokens) positions.push_back(token ? token->currentPos : -1);
        return positions;
    };
    BoardMatchDriver driver(phone.App());
    PollPace pace;
    auto agreedWithTokenOut = [&] {
        const std::vector<int> board = boardTokens();
        if (me->IsTokenMoving() || std::all_of(board.begin(), board.end(), [](int pos) { return pos <= 0; }))
            return false;
        return pace.Due() && ServerTokens(server, phone.UserId()) == board;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool agreed = false;
    while (!(agreed = agreedWithTokenOut()) && std::chrono::steady_clock::now() < end)
        ASSERT_TRUE(driver.Step()) << phone.Output() << server.Log();
    ASSERT_TRUE(agreed) << phone.Output() << server.Log();
    EXPECT_GT(driver.Taps(), 1);  // at least the dice and a token
    EXPECT_FALSE(me->IsLeft());
}

// The server drops the connection in mid-match: the match client reconnects, asks to resume the
// table, and the match goes on to its result.
TEST(OnlineMatchDrop, DroppedConnectionReconnectsAndTheMatchGoesOn) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, "9876500031");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    const std::string tableId = GlobalGameManager::instance->GetMatchDetails().tableId;
    const testsupport::DevServerHooks hooks(server);
    ASSERT_TRUE(hooks.Post("drop", {{"userId", phone.UserId()}}).value("status", false));
    EXPECT_TRUE(phone.RunUntil(
        [] { return SocketController::instance->socketState == SocketState::ReConnecting; }, 10));
    EXPECT_TRUE(phone.RunUntil(Running, 20)) << phone.Output();
    const std::string identity = testsupport::IdentityLine(phone.UserId(), CurrentSocketId());
    EXPECT_EQ(hooks.Received(phone.UserId(), CurrentSocketId()),
              (std::vector<std::string>{identity, identity,
                                        R"(userReconnect {"userId":")" + phone.UserId() + R"(","tableId":")" +
                                            tableId + R"(","playerType":"Real"})"}));
    EXPECT_TRUE(phone.RunUntil(ResultShown, 60)) << phone.Output() << server.Log();
}

// Malformed events pushed by the server in mid-match change nothing: the seats and the snapshot stay
// as the last good list left them, and the match goes on to its result.
TEST(OnlineMatchBadEvents, MalformedEventsFromTheServerChangeNothing) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, "9876500051");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    const std::string me = phone.UserId();
    const std::vector<std::string> pushes{
        R"({"event":"playerObject","args":[[{"userId":")" + me + R"(","status":"Left","isWin":true}]]})",
        R"({"event":"playerObject","args":["not a list"]})",
        R"({"event":"playerObject","args":[[{"userId":")" + me +
            R"(","totalLifes":"x","Score":"0","status":"Active","fourToken":[],"randomBooster":0,"choiseBooster":0}]]})",
        R"({"event":"diceResult","args":[{"userId":"9000001","diceNumber":9}]})",
        R"({"event":"moveTokenResult","args":[{"userId":"9000001","tokenIndex":7,"diceNum":3}]})"};
    const testsupport::DevServerHooks hooks(server);
    for (const std::string& push : pushes) {
        nlohmann::json body = nlohmann::json::parse(push);
        body["userId"] = me;
        ASSERT_TRUE(hooks.Post("push", body).value("status", false)) << push;
    }
    PlayerScript* mine = Match()->GetMyPlayerObject();
    // The three bad lists are refused whole, each for its first fault; the replays are dropped.
    auto refused = [&] {
        const std::string log = phone.Output();
        size_t count = 0;
        for (size_t at = log.find("player list ignored"); at != std::string::npos;
             at = log.find("player list ignored", at + 1))
            ++count;
        return count;
    };
    ASSERT_TRUE(phone.RunUntil([&] { return refused() >= 3; }, 10)) << phone.Output();
    phone.RunUntil([] { return false; }, 0.5);  // the replays queued behind them
    EXPECT_FALSE(mine->IsLeft());
    EXPECT_FALSE(Match()->IsInvoking("ShowWinning"));
    ASSERT_TRUE(phone.RunUntil(ResultShown, 60)) << phone.Output() << server.Log();
    const auto& winners = *GlobalGameManager::instance->GetMatchDetails().winnersList;
    EXPECT_EQ(std::find(winners.begin(), winners.end(), me), winners.end());
}

}  // namespace
