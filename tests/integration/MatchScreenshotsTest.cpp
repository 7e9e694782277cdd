#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/HeadlessDriver.h"
#include "integration/BoardMatchDriver.h"
#include "match/ui/InGameUiManager.h"

// Pictures of the match screens for a person to look at, written into the build tree (match-screens/
// beside the tests) by headless matches with the offscreen renderer.
namespace {

constexpr int kFrameBound = 30 * 60 * 30;  // thirty minutes of virtual play

const std::string& ShotDir() {
    static const std::string dir = [] {
        std::filesystem::create_directories("match-screens");
        return std::string("match-screens/");
    }();
    return dir;
}

void Shoot(engine::Application& app, const std::string& name) {
    std::string error;
    EXPECT_TRUE(app.GetRenderer().SaveScreenshot(ShotDir() + name + ".png", error)) << name << ": " << error;
    EXPECT_EQ(app.GetRenderer().TextOverflows(), std::vector<std::string>{}) << name;
}

// Runs scenario lines against the running match, as `ludo --script` would.
void Play(engine::Application& app, const std::string& lines) {
    std::ostringstream out;
    std::istringstream script(lines);
    EXPECT_EQ(engine::HeadlessDriver(app, out).Run(script), 0) << out.str();
}

// Plays until the result screen shows; false when the bound passes first.
bool PlayToResult(BoardMatchDriver& driver) {
    for (int frames = 0; frames < kFrameBound; ++frames)
        if (!driver.Step()) return true;
    return false;
}

TEST(MatchScreens, PassAndPlayMidMatch) {
    StartedGame game({.screenshots = true});
    game.StartMatch(GameMode::LOCAL_PLAYER, 4, BoardColors::GREEN, {"Asha", "Bala", "Chitra", "Dev"});
    BoardMatchDriver driver(game.App());
    for (int frames = 0; driver.Taps() < 120 && frames < kFrameBound; ++frames) ASSERT_TRUE(driver.Step());
    Shoot(game.App(), "pass-and-play-mid-match");
}

TEST(MatchScreens, HudWithTheChatScreenOpen) {
    StartedGame game({.screenshots = true});
    game.StartMatch(GameMode::OFFLINE, 4, BoardColors::BLUE);
    Play(game.App(),
         "wait 2\n"
         "press chat\n"
         "wait 0.5\n"
         "expect Layer1/Chat active\n"
         "type Input Namaste\n"
         "screenshot " +
             ShotDir() + "hud-chat.png\n");
}

// The "i" tip over the opponents' panels at the top of the board.
TEST(MatchScreens, InfoTipAboveTheSeatPanels) {
    StartedGame game({.screenshots = true});
    game.StartMatch(GameMode::OFFLINE, 4, BoardColors::BLUE);
    Play(game.App(), "wait 2\npress info\nwait 0.3\nexpect-text \"variation: Classic\"\n");
    Shoot(game.App(), "hud-info-tip");
}

// The first two token sets end on the result panels, the later two on the ranked list; each screen is
// filled on the first frame it shows.

TEST(MatchScreens, EachResultScreenAfterAPracticeMatch) {
    for (const auto& [tokenSet, name] :
         {std::pair{0, "practice-result-panels"}, {2, "practice-result-list"}}) {
        StartedGame game({.tokenSet = tokenSet, .screenshots = true});
        game.StartMatch(GameMode::OFFLINE, 4, BoardColors::RED);
        BoardMatchDriver driver(game.App());
        ASSERT_TRUE(PlayToResult(driver)) << name;
        ASSERT_TRUE(InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen)) << name;
        Play(game.App(), "expect-text You\n");
        Shoot(game.App(), name + std::string("-first-frame"));
        Play(game.App(), "wait 1\n");  // the screen's entrance
        Shoot(game.App(), name);
    }
}

}  // namespace
