// Whole online matches in the headless app against the dev server: the player taps from the home
// screen through the set-up screen and the waiting room to a table, the server's bots play the other
// seats, the server's lists drive the board to the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameSetup.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/EngineSettings.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "support/DevServerHooks.h"
#include "unit/platform/TempDir.h"

namespace {

// Bots sit down after 1 s, so the waiting room stays up long enough to be looked at.
const std::vector<std::string> kFastServer = {"--bot-wait", "1",    "--bot-roll",  "0.05",
                                              "--bot-move", "0.05", "--step-time", "0.05",
                                              "--turn-gap", "0.05", "--turn-time", "3"};

// One player's phone at an online table of the dev server.
class OnlineMatch {
public:
    explicit OnlineMatch(const testsupport::DevServerProcess& server, const std::string& mobile) {
        const std::string settingsFile = dir_.Path() + "/settings.json";
        std::ofstream(settingsFile) << server.SettingsJson();
        const std::string seed = std::string(LUDO_SOURCE_DIR) + "/tests/scripts/menu_seed.sh '" +
                                 dir_.Path() + R"(' '{"mobile":")" + mobile +
                                 R"(","mainWallet":"100","winWallet":"0"}' >/dev/null)";
        seeded_ = std::system(seed.c_str()) == 0;
        std::ifstream(dir_.Path() + "/seeded-user-id") >> userId_;
        engine::Logger startupLog;
        engine::Settings settings;
        engine::DeclareEngineSettings(settings);
        DeclareGameSettings(settings);
        settings.LoadFile(settingsFile, startupLog);
        engine::ApplicationOptions options;
        options.dataDir = dir_.Path();
        app_ = std::make_unique<engine::Application>(options, std::move(settings));
        quiet_ = std::make_unique<engine::Logger::Capture>(app_->Log());
        SetUpGame(*app_);
        InstallFrontEnd(*app_, true, false);
        driver_ = std::make_unique<engine::HeadlessDriver>(*app_, out_);
    }

    bool Seeded() const { return seeded_; }
    const std::string& UserId() const { return userId_; }
    std::string Output() const {
        std::string text = out_.str();
        for (const auto& line : quiet_->Lines()) text += "\n" + line;
        return text;
    }
    bool Run(const std::string& script) {
        std::istringstream in(script);
        return driver_->Run(in) == 0;
    }
    // From the home screen as a player taps through it: the online button of that table size, the mode on
    // the set-up screen, the cheapest table; then the waiting room until the server seats someone.
    bool SitAtTable(int players, bool quick) {
        const std::string room = std::string("Room_") + (quick ? "q" : "c") + std::to_string(players) + "-10";
        return Run("realtime on\nuntil \"Stored Name\" 10\nuntil \"₹ 100\" 10\nwait 0.6\npress online" +
                   std::to_string(players) + "\nuntil \"Players : \" 10\n" + (quick ? "press mode_1\n" : "") +
                   "tap " + room + "\nuntil \"RANDOM MULTIPLAYER\" 10\nexpect-text Searching...\n");
    }
    // Runs frames, paced by the wall clock, until the condition holds; false after `seconds`.
    template <class F>
    bool RunUntil(F&& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (condition()) return true;
            app_->RunFrame();
        }
        return condition();
    }
    engine::Application& App() { return *app_; }

private:
    TempDir dir_;
    bool seeded_ = false;
    std::string userId_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::Logger::Capture> quiet_;
    std::ostringstream out_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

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

std::string CurrentSocketId() { return SocketController::instance->socketManager->Id(); }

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
    OnlineMatch phone(server, GetParam().quick ? "9876500022" : "9876500021");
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
    // What the taps asked for, as the server received it: the chosen table from the set-up screen.
    const std::string socketId = CurrentSocketId();
    const std::string identity = testsupport::IdentityLine(phone.UserId(), socketId);
    const std::string room = std::string(GetParam().quick ? "q" : "c") + "2-10";
    const std::string mode = GetParam().quick ? "Quick" : "Classic";
    EXPECT_EQ(testsupport::DevServerHooks(server).Received(phone.UserId(), socketId),
              (std::vector<std::string>{
                  identity, identity,
                  R"(joinRoom {"userId":")" + phone.UserId() + R"(","roomId":")" + room +
                      R"(","players":"2","color":"Blue","type":"Real","gameMode":")" + mode +
                      R"(","value":"10.00","isFree":"No","playerType":"Real","tournamentId":")" + room +
                      R"(","currentRound":"0","remainingTable":null,"RoomType":"normal","RoomTime":"0"})"}));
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
    OnlineMatch phone(server, GetParam() ? "9876500044" : "9876500043");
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

// The server drops the connection in mid-match: the match client reconnects, asks to resume the
// table, and the match goes on to its result.
TEST(OnlineMatchDrop, DroppedConnectionReconnectsAndTheMatchGoesOn) {
    testsupport::DevServerProcess server(kFastServer);
    ASSERT_TRUE(server.Running()) << server.Log();
    OnlineMatch phone(server, "9876500031");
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
    OnlineMatch phone(server, "9876500051");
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
