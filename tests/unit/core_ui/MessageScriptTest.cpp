/*
 * Checks the message pop-up on a real screen in the fixture's layer: which form it shows, which
 * action a button runs and how it closes. A button first asks the live manager to destroy the
 * screen and then runs the stored action, while the node itself lasts until the frame ends. A
 * MessageScript reference must therefore not be used once a frame has ended after the close.
 */
#include <gtest/gtest.h>

#include "CoreUiFixture.h"
#include "core/ui/MessageScreenTemplate.h"
#include "core/ui/MessageScript.h"
#include "engine/ui/Button.h"

using coreuitest::CoreUiTest;

namespace {

class MessageScriptTest : public CoreUiTest {
protected:
    // Puts the screen in the layer without MenuShowMessage, so links.calls starts empty and holds
    // just what the pop-up itself asks for.
    MessageScript& Spawn(ScreenCategory category = ScreenCategory::MainMenu) {
        engine::Node& screen = app.GetScene().Instantiate(MessageScreenTemplate::Make(category), &layer);
        return *screen.GetComponent<MessageScript>();
    }
    // Taps the pop-up's button as a player would, through the input step.
    void Tap(const std::string& path) {
        auto* button = layer.Find(path)->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        app.Ui().QueueClick(button);
        // One frame both delivers the click and removes the closed screen, so callers can check
        // the result at once.
        Frames(1);
    }
};

TEST_F(MessageScriptTest, OneButtonFormShowsItsPanelAndTexts) {
    MessageScript& pop = Spawn();
    EXPECT_EQ(MessageScript::instance, &pop);
    pop.ShowSingleButtonPopUp("Low balance", nullptr, "OK");
    EXPECT_TRUE(pop.singleButtonPopUp->ActiveSelf());
    EXPECT_FALSE(pop.dualbuttonPopUp->ActiveSelf());
    EXPECT_TRUE(pop.isSinglePopUpShowing);
    EXPECT_EQ(pop.descText->GetText(), "Low balance");
    EXPECT_EQ(pop.okButtonText->GetText(), "OK");

    // Same object again: changing form has to hide the other panel and reset the flag, not only
    // show the new panel.
    pop.ShowDualButtonPopUp("Leave?", nullptr, nullptr, "Yes", "No");
    EXPECT_FALSE(pop.singleButtonPopUp->ActiveSelf());
    EXPECT_TRUE(pop.dualbuttonPopUp->ActiveSelf());
    EXPECT_FALSE(pop.isSinglePopUpShowing);
    EXPECT_EQ(pop.yesButtonText->GetText(), "Yes");
    EXPECT_EQ(pop.noButtonText->GetText(), "No");
}

TEST_F(MessageScriptTest, ButtonClosesThePopUpBeforeItsActionRunsOnce) {
    MessageScript& pop = Spawn();
    int yes = 0, no = 0;
    pop.ShowDualButtonPopUp(
        "Leave?",
        [&] {
            // The close was asked for before the action runs.
            EXPECT_EQ(links.calls, (std::vector<std::string>{"DestroyScreen Message"}));
            ++yes;
        },
        [&] { ++no; }, "Yes", "No");
    Tap("Message/Box/DualButtonPopUp/Yes");
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(MessageScript::instance, nullptr);  // the screen is gone at the end of the frame
    EXPECT_EQ(links.PopUps(), 0u);
}

TEST_F(MessageScriptTest, SecondTapInTheSameFrameDoesNotRunTheActionAgain) {
    MessageScript& pop = Spawn();
    int ok = 0;
    pop.ShowSingleButtonPopUp(
        "Saved", [&] { ++ok; }, "OK");
    // No frame runs between the two calls, so the script still exists and must itself know that
    // its action is used up.
    pop.OnClickOnOk();
    pop.OnClickOnOk();
    EXPECT_EQ(ok, 1);
}

TEST_F(MessageScriptTest, ButtonWithoutActionOnlyCloses) {
    Spawn().ShowSingleButtonPopUp("Saved", nullptr, "OK");
    Tap("Message/Box/SingleButtonPopUp/Ok");
    EXPECT_EQ(links.calls, (std::vector<std::string>{"DestroyScreen Message"}));
    EXPECT_EQ(links.PopUps(), 0u);
}

TEST_F(MessageScriptTest, DefaultIsOkOnOneButtonAndNoOnTwoButtons) {
    std::vector<std::string> ran;
    MessageScript& one = Spawn();
    one.ShowSingleButtonPopUp(
        "Saved", [&] { ran.push_back("ok"); }, "OK");
    one.ExecuteDefaultMethod();
    // Lets the first screen go before the second is made; the reference one must not be used after
    // this.
    Frames(1);
    MessageScript& two = Spawn();
    two.ShowDualButtonPopUp(
        "Leave?", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }, "Yes", "No");
    two.ExecuteDefaultMethod();
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "no"}));
}

// The old screen is closed, its action then adds the new one to the same layer, and the old node
// goes only when the frame ends. Both exist for a moment, so the instance must be cleared only by
// the screen that still owns it.
TEST_F(MessageScriptTest, ActionThatOpensAPopUpKeepsTheNewOne) {
    MessageScript& first = Spawn();
    first.ShowSingleButtonPopUp(
        "Room closed",
        [&] { links.MenuShowMessage("Join another room?", nullptr, nullptr, "Join", "Later"); }, "OK");
    Tap("Message/Box/SingleButtonPopUp/Ok");
    ASSERT_EQ(links.PopUps(), 1u);
    ASSERT_NE(MessageScript::instance, nullptr);
    EXPECT_NE(MessageScript::instance, &first);  // the old screen's end did not clear the new instance
    EXPECT_EQ(MessageScript::instance->descText->GetText(), "Join another room?");
    EXPECT_EQ(MessageScript::instance->yesButtonText->GetText(), "Join");
}

TEST_F(MessageScriptTest, InGameThePopUpClosesThroughTheInGameManager) {
    links.inGame = true;
    Spawn(ScreenCategory::InGame).ShowSingleButtonPopUp("Opponent left", nullptr, "OK");
    Tap("Message/Box/SingleButtonPopUp/Ok");
    EXPECT_EQ(links.calls, (std::vector<std::string>{"DestroyOldScreen Message"}));
}

TEST_F(MessageScriptTest, WithoutAManagerTheActionStillRuns) {
    // MenuAlive and InGameAlive are both false now, so there is no manager to ask for the close,
    // and the action must not depend on one.
    links.managerAlive = false;
    int ok = 0;
    Spawn().ShowSingleButtonPopUp(
        "Saved", [&] { ++ok; }, "OK");
    Tap("Message/Box/SingleButtonPopUp/Ok");
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(links.calls.empty());
}

}  // namespace
