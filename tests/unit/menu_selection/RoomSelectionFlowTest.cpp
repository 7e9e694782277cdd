#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FrontEnd.h"
#include "app/GameSetup.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/HeadlessDriver.h"
#include "menu/MainMenuController.h"
#include "support/DevServerProcess.h"
#include "support/GameApp.h"
#include "support/StoredPreference.h"
#include "unit/platform/TempDir.h"

namespace {

// A player with ₹100 on the dev server picks its cheapest Classic two-player table in green: the menu
// swaps to the match and the stored match record carries the table, the amounts and the choices.
// The set-up screen is opened the way the home screen's two-player online button leaves things; the
// room list is drawn to a picture on the way.
TEST(RoomSelectionFlow, OnlineTableFromTheSetUpScreenToTheMatch) {
    testsupport::DevServerProcess server;
    ASSERT_TRUE(server.Running()) << server.Log();
    TempDir dir;
    const std::string settingsFile = dir.Path() + "/settings.json";
    std::ofstream(settingsFile) << server.SettingsJson();
    const std::string seed = std::string(LUDO_SOURCE_DIR) + "/tests/scripts/menu_seed.sh '" + dir.Path() +
                             R"(' '{"mobile":"9876500016","mainWallet":"100","winWallet":"0"}' >/dev/null)";
    ASSERT_EQ(std::system(seed.c_str()), 0);

    engine::ApplicationOptions options;
    options.dataDir = dir.Path();
    const auto owned = testsupport::MakeGameApp(settingsFile, options);
    engine::Application& app = *owned;
    engine::Logger::Capture quiet(app.Log());
    SetUpGame(app);
    ASSERT_TRUE(InstallFrontEnd(app, true, true));  // offscreen drawing for the picture of the list
    std::ostringstream out;
    engine::HeadlessDriver driver(app, out);

    std::istringstream home("realtime on\nuntil Stored Name 10\nuntil ₹ 100 10\n");
    ASSERT_EQ(driver.Run(home), 0) << out.str();

    GlobalGameManager& game = *GlobalGameManager::instance;
    game.ludoGameName = "online2";
    game.noplayer = false;
    game.istimer_game = false;
    game.ludo_gameMode = "Classic";
    MatchDetails& match = game.GetMatchDetails();
    match.numberOfPlayers = 2;
    match.gameMode = GameMode::ONLINE;
    match.isQuickMode = false;
    game.SetMatchDetails(match);
    MainMenuController::instance->ShowScreen(MainMenuScreens::ColorSelection);

    const std::string screenshot = dir.Path() + "/room-list.png";
    std::istringstream pick(
        "until \"Online Game\" 5\n"
        "until \"Players : \" 10\n"
        "expect-no-text Loading\n"
        "expect Room_c2-10/winamt text=18\n"
        "expect Room_c2-10/Entry text=10\n"
        "expect Room_c2-100/winamt text=180\n"
        "expect EntryAmount text=10.00\n"
        "screenshot " +
        screenshot +
        "\n"
        "tap ColorPanel/Green\n"
        "tap Room_c2-10\n"
        "frames 5\n"
        "expect-no-text \"Online Game\"\n");
    ASSERT_EQ(driver.Run(pick), 0) << out.str();
    EXPECT_GT(std::filesystem::file_size(screenshot), 1000u);
    EXPECT_EQ(game.GetSceneName(), GameScenes::InGame);
    EXPECT_EQ(MainMenuController::instance, nullptr);

    const std::string stored = testsupport::StoredPreference(dir.Path(), "MatchDetails");
    for (const char* part :
         {R"("roomId":"c2-10")", R"("userChoosenColor":2)", R"("numberOfPlayers":2)",
          R"("entryAmount":"10.00")", R"("winnigAmount":"18.00")", R"("isQuickMode":false)",
          R"("gameMode":1)", R"("RoomTime":"0")", R"("RoomType":"normal")"})
        EXPECT_NE(stored.find(part), std::string::npos) << part << " in " << stored;
}

}  // namespace
