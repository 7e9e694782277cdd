#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/HeadlessDriver.h"
#include "integration/BoardMatchDriver.h"
#include "match/board/InGameManager.h"
#include "match/ui/InGameUiManager.h"
#include "support/DevServerProcess.h"
#include "support/GameApp.h"
#include "unit/platform/TempDir.h"

namespace {

constexpr int kFrameBound = 30 * 60 * 30;  // thirty minutes of virtual play

// Script lines that replace a name field's "Player N" with a name, as a thumb would: tap, erase, type.
std::string Rename(const std::string& field, const std::string& name) {
    std::string lines = "frames 1\ntap " + field + "\n";
    for (size_t i = 0; i < std::string("Player 1").size(); ++i) lines += "key backspace\n";
    return lines + "type " + field + " " + name + "\n";
}

// One way through the offline modes: how the player sets the match up on the home screen and what the
// board must then seat.
struct Road {
    const char* name;
    const char* mobile;
    std::string setUp;  // script lines from the home screen to the swap to the match
    GameMode mode;
    int players;
    BoardColors colour;
    std::vector<std::string> names;  // seat names, in any order
};

// clang-format off
const Road kRoads[] = {
    {"PracticeTwoSeats", "9876500101",
     "press offline\nwait 0.3\nexpect Layer1/OfflineColorSelection active\ntap ColorPanel/Green\nwait 0.6\n"
     "press play\n",
     GameMode::OFFLINE, 2, BoardColors::GREEN, {"You", "CPU_1"}},
    {"PracticeFourSeats", "9876500102",
     "press offline\nwait 0.3\nexpect Layer1/OfflineColorSelection active\ntap PlayerButtons/4 Players\n"
     "wait 0.6\npress play\n",
     GameMode::OFFLINE, 4, BoardColors::BLUE, {"You", "CPU_1", "CPU_2", "CPU_3"}},
    {"PassAndPlayTwoRedYellow", "9876500103",
     "press localplayer\nuntil \"How many players\" 3\nwait 0.6\ntap SecondColor/Title\n" +
         Rename("SecondColor/Player1", "Asha") + Rename("SecondColor/Player2", "Bala") + "wait 0.6\npress play\n",
     GameMode::LOCAL_PLAYER, 2, BoardColors::RED, {"Asha", "Bala"}},
    {"PassAndPlayThreeSecondPicksBlue", "9876500104",
     "press localplayer\nuntil \"How many players\" 3\nwait 0.6\ntap 3Players\ntap Player2/Colors/Ring0\n" +
         Rename("ThreePlayer/Player1/Name", "Chitra") + "press play\n",
     GameMode::LOCAL_PLAYER, 3, BoardColors::RED, {"Chitra", "Player 2", "Player 3"}},
    {"PassAndPlayFour", "9876500105",
     "press localplayer\nuntil \"How many players\" 3\nwait 0.6\ntap 4Players\n" +
         Rename("FourPlayer/Player2/Name", "Dev") + "press play\n",
     GameMode::LOCAL_PLAYER, 4, BoardColors::BLUE, {"Player 1", "Dev", "Player 3", "Player 4"}},
};
// clang-format on

class OfflineRoad : public ::testing::TestWithParam<Road> {
protected:
    int Run(engine::HeadlessDriver& driver, const std::string& script) {
        std::istringstream in(script);
        return driver.Run(in);
    }
};

// Start with no stored player, log in, set the match up on the home screen, play it to the result
// screen, and come back through the game menu to the home screen.
TEST_P(OfflineRoad, FromTheLoginPageThroughTheMatchBackHome) {
    const Road& road = GetParam();
    testsupport::DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    TempDir dir;
    const std::string settingsFile = dir.Path() + "/settings.json";
    std::string settingsJson = server.SettingsJson();
    settingsJson.insert(1, "\"credentialStore\":\"file\",");
    std::ofstream(settingsFile) << settingsJson;
    const std::string create = "curl -sf -H 'content-type: application/json' -d '{\"mobile\":\"" +
                               std::string(road.mobile) +
                               "\",\"password\":\"Road1234\",\"mainWallet\":\"40\"}' " +
                               server.Url(server.ApiPort()) + "/__control/users >/dev/null";
    ASSERT_EQ(std::system(create.c_str()), 0);

    engine::ApplicationOptions options;
    options.dataDir = dir.Path();
    options.seed = 7;
    const auto owned = testsupport::MakeGameApp(settingsFile, options);
    engine::Application& app = *owned;
    engine::Logger::Capture quiet(app.Log());
    SetUpGame(app);
    std::ostringstream out;
    engine::HeadlessDriver driver(app, out);

    ASSERT_EQ(
        Run(driver, std::string("realtime on\nuntil \"Welcome back\" 10\ntype Bg/Mobile ") + road.mobile +
                        "\ntype Bg/Password Road1234\nwait 0.6\npress submit\nuntil \"₹ 40\" 10\n"
                        "expect Layer1/MainMenu active\nwait 0.6\n" +
                        road.setUp + "frames 5\n"),
        0)
        << out.str();

    GlobalGameManager& game = *GlobalGameManager::instance;
    ASSERT_EQ(game.GetSceneName(), GameScenes::InGame);
    ASSERT_TRUE(InGameManager::instance);
    const MatchDetails& match = game.GetMatchDetails();
    EXPECT_EQ(match.gameMode, road.mode);
    EXPECT_EQ(match.numberOfPlayers, road.players);
    EXPECT_EQ(match.userChoosenColor, road.colour);
    std::multiset<std::string> seated;
    for (const auto& seat : InGameManager::instance->GetAllPlayers())
        if (seat) seated.insert(seat->playerDetails.userName);
    EXPECT_EQ(seated, std::multiset<std::string>(road.names.begin(), road.names.end()));

    // The match itself, as fast as the machine goes.
    app.Time().SetRealTime(false);
    BoardMatchDriver board(app);
    int frames = 0;
    while (frames < kFrameBound && board.Step()) ++frames;
    ASSERT_LT(frames, kFrameBound);
    ASSERT_TRUE(InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen));
    app.RunFrames(2);  // the result screen counts the match on its first frame
    const auto& row = game.GetPlayerProgressData().winMatches[static_cast<int>(road.mode)];
    EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 1);

    ASSERT_EQ(Run(driver,
                  "realtime on\nwait 0.6\npress home\nuntil \"Choose how to play\" 20\n"
                  "wait 2\nexpect-no-text \"Fetching your data\"\nkey back\nuntil \"Roll · Race\" 5\n"
                  "expect Layer1/MainMenu active\nuntil \"₹ 40\" 5\n"),
              0)
        << out.str();
    EXPECT_EQ(game.GetSceneName(), GameScenes::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Modes, OfflineRoad, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
