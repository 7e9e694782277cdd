#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "match/snake/SnakeLadderGameManager.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

using hometest::HomeTest;

// The home's Snakes button puts the board in place of the menu (no lock, no click); the back key and
// the board's back button each bring the home screen back at once, without the splash, and the key
// does not go on to ask the new menu about quitting.
TEST_F(HomeTest, TheSnakesButtonSwapsTheMenuForTheBoardAndBothWaysBackReturnHomeWithoutTheSplash) {
    StartSignedIn();
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
        Wait(0.6);
        capture->Clear();
        Press("youtube");
        EXPECT_EQ(Game().GetSceneName(), GameScenes::SnakeLadder);
        EXPECT_FALSE(capture->Contains("play sound name = Click"));
        EXPECT_FALSE(Menu().ISButtonLock());
        app->RunFrame();
        EXPECT_EQ(MainMenuController::instance, nullptr);
        ASSERT_NE(SnakeLadderGameManager::instance, nullptr);
        EXPECT_EQ(SnakeLadderGameManager::instance->bordNumnersList.size(), 100u);
        EXPECT_EQ(Game().LiveScene()->Name(), "SnakeLadder");

        if (byKey) {
            app->GetInput().QueueKeyDown("back");
            app->RunFrame();
            app->GetInput().QueueKeyUp("back");
        } else {
            engine::Button* back = Find(*Game().LiveScene(), "back");
            ASSERT_NE(back, nullptr);
            back->Click();
            app->RunFrame();
        }
        EXPECT_EQ(Game().GetSceneName(), GameScenes::MainMenu);
        app->RunFrames(2);
        EXPECT_EQ(SnakeLadderGameManager::instance, nullptr);
        EXPECT_TRUE(Shows(MainMenuScreens::MainMenu));
        EXPECT_FALSE(Shows(MainMenuScreens::Splash));
        EXPECT_EQ(PopUp(), "");
    }
}

}  // namespace
