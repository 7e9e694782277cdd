// Whole online matches in the headless app against the dev server: the set-up screen seats the player,
// the server's bots play the other seats, the server's lists drive the board to the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/state/GlobalGameManager.h"
#include "engine/ui/Image.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "support/DevServerProcess.h"
#include "support/OnlinePhone.h"

namespace {

const std::vector<std::string> kFastServer = {"--bot-wait", "0.3",  "--bot-roll",  "0.05",
                                              "--bot-move", "0.05", "--step-time", "0.05",
                                              "--turn-gap", "0.05", "--turn-time", "3"};

InGameManager* Match() { return InGameManager::instance; }

// One counter of the player's progress as uploaded to the dev server: row ONLINE, the given column;
// -1 while nothing was uploaded.
int UploadedCounter(const testsupport::DevServerProcess& server, const std::string& userId,
                    MatchCounters column) {
    std::string text;
    server.Post(server.ApiPort(), "/getplayerProgress", R"({"userId":")" + userId + R"("})", &text);
    const auto reply = nlohmann::json::parse(text, nullptr, false);
    if (!reply.is_object() || !reply.contains("result") || !reply["result"].contains("playerProgress"))
        return -1;
    const auto& stored = reply["result"]["playerProgress"];
    if (!stored.is_string()) return -1;
    const auto progress = nlohmann::json::parse(stored.get<std::string>(), nullptr, false);
    const size_t cell = static_cast<size_t>(GameMode::ONLINE) * 4 + static_cast<size_t>(column);
    if (!progress.contains("winMatches") || progress["winMatches"].size() <= cell) return -1;
    return progress["winMatches"][cell].get<int>();
}

bool Running() {
    return SocketController::instance && SocketController::instance->socketState == SocketState::Game_Running;
}

struct TableKind {
    int players;
    bool quick;
};

class OnlineMatchTest : public ::testing::TestWithParam<TableKind> {};

// The player never rolls: every turn of theirs times out and costs a life; with none left they are out,
// the bots finish the match, and the result screen counts the loss and uploads it.
TEST_P(OnlineMatchTest, IdlePlayerLosesItsLivesAndTheResultScreenCountsTheLoss) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, GetParam().quick ? "9876500022" : "9876500021");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(GetParam().players, GetParam().quick)) << phone.Output();

    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    const MatchDetails& match = GlobalGameManager::instance->GetMatchDetails();
    EXPECT_FALSE(match.tableId.empty());
    ASSERT_TRUE(match.playerDetails);
    EXPECT_EQ(match.playerDetails->size(), static_cast<size_t>(GetParam().players));
    PlayerScript* me = Match()->GetMyPlayerObject();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(Match()->SeatIndexOf(*me), 0);

    // Lives as the seat shows them, lowest seen while the match runs.
    int fewestLives = 99;
    auto lives = [&] {
        int filled = 0;
        for (const auto& life : me->lifeImages)
            filled += life && InGameUiManager::instance &&
                      life->Sprite() == InGameUiManager::instance->filledLifeSprite;
        return filled;
    };
    ASSERT_TRUE(phone.RunUntil(
        [&] {
            if (Match() && Match()->GetMyPlayerObject()) fewestLives = std::min(fewestLives, lives());
            return InGameUiManager::instance &&
                   InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen);
        },
        150))
        << phone.Output() << server.Log();
    EXPECT_LT(fewestLives, 3);
    EXPECT_TRUE(phone.Run("until \"You Lose\" 5\n")) << phone.Output();
    ASSERT_TRUE(match.winnersList);
    EXPECT_FALSE(match.winnersList->empty());
    const MatchCounters loss = GetParam().quick ? MatchCounters::QuickLose : MatchCounters::ClassicLose;
    EXPECT_TRUE(phone.RunUntil([&] { return UploadedCounter(server, phone.UserId(), loss) == 1; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Tables, OnlineMatchTest, ::testing::Values(TableKind{2, false}, TableKind{2, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.players) +
                                    (info.param.quick ? "Quick" : "Classic");
                         });

class FourPlayerTableTest : public ::testing::TestWithParam<bool> {};

// Four seats as the server lists them, this player's at seat 0; out of lives, the seat shows as gone.
TEST_P(FourPlayerTableTest, SeatsTheServersPlayersAndCountsTheIdlePlayerOut) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, GetParam() ? "9876500044" : "9876500043");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(4, GetParam())) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    for (const auto& seat : Match()->GetAllPlayers()) {
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->isQuickMode(), GetParam());
    }
    EXPECT_EQ(Match()->SeatIndexOf(*Match()->GetMyPlayerObject()), 0);
    EXPECT_TRUE(phone.RunUntil([] { return Match()->GetMyPlayerObject()->IsLeft(); }, 60)) << server.Log();
}

INSTANTIATE_TEST_SUITE_P(Variants, FourPlayerTableTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Quick" : "Classic"); });

// The server drops the connection in mid-match: the match client reconnects, asks to resume, and the
// match goes on to its result.
TEST(OnlineMatchDrop, DroppedConnectionReconnectsAndTheMatchGoesOn) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    testsupport::OnlinePhone phone(server, "9876500031");
    ASSERT_TRUE(phone.Seeded());
    ASSERT_TRUE(phone.SitAtTable(2, false)) << phone.Output();
    ASSERT_TRUE(phone.RunUntil([] { return Running() && Match() && Match()->isBoardInitialised; }, 20))
        << phone.Output() << server.Log();
    ASSERT_TRUE(server.Control("drop", R"({"userId":")" + phone.UserId() + R"("})"));
    EXPECT_TRUE(phone.RunUntil(
        [] { return SocketController::instance->socketState == SocketState::ReConnecting; }, 10));
    EXPECT_TRUE(phone.RunUntil(Running, 20)) << phone.Output();
    EXPECT_TRUE(phone.RunUntil(
        [] {
            return InGameUiManager::instance &&
                   InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen);
        },
        60))
        << phone.Output() << server.Log();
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
    for (const std::string& push : pushes)
        ASSERT_TRUE(server.Control("push", R"({"userId":")" + me + R"(",)" + push.substr(1))) << push;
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
    ASSERT_TRUE(phone.RunUntil(
        [] {
            return InGameUiManager::instance &&
                   InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen);
        },
        60))
        << phone.Output() << server.Log();
    const auto& winners = *GlobalGameManager::instance->GetMatchDetails().winnersList;
    EXPECT_EQ(std::find(winners.begin(), winners.end(), me), winners.end());
}

}  // namespace
