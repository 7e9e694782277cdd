/*
 * Exercises the smaller menu screens on a guest's menu: the variant chooser, the how-to-play
 * pager, the store, and the notice and privacy pages. Most tests open a screen through the menu,
 * click buttons found by their event name, and check the nodes, the shared match record or the
 * captured log. A common thread is the menu's button lock, which refuses a tap for about half a
 * second after the last one. The waits of 0.6 seconds step past it, while shorter waits or direct
 * toggles keep it in force on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/howto/HotToPlayScript.h"
#include "menu/mode/ModeSelectionScript.h"
#include "menu/mode/ModeSelectionTemplate.h"
#include "menu/notice/notice_script.h"
#include "menu/store/VirtualStore.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

// The small menu screens on a guest's menu: each opened through the screen manager, its buttons
// clicked as a finger would.
class SmallScreensTest : public hometest::HomeTest {
protected:
    // Shows a screen and returns its script, ready for a tap. It has a return value, so it uses
    // EXPECT, as ASSERT needs a void function. The reference belongs to the screen, so do not keep
    // it across a reopening.
    template <class T>
    T& Open(MainMenuScreens screen) {
        Menu().ShowScreen(screen);
        EXPECT_TRUE(RunUntil([&] { return Shows(screen); }));
        app->RunFrame();  // Start
        Wait(0.6);        // past the lock of the tap that opened it
        return *Menu().GetScreen(screen)->GetNode().template GetComponent<T>();
    }
    // Finds the button by the event it sends rather than by its place in the tree, so a test does
    // not depend on the layout.
    static void Click(engine::Node& screen, const std::string& event) {
        engine::Button* button = Find(screen, event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
    }
    // The pointers are borrowed from the container and go stale when the store is refilled, so
    // fetch them again after each change of tab.
    static std::vector<engine::Node*> Rows(const VirtualStore& store) {
        std::vector<engine::Node*> rows;
        for (const auto& row : store.Container->Children()) rows.push_back(row.get());
        return rows;
    }
    static std::string RowText(engine::Node& row) {
        return row.Find("Text")->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(SmallScreensTest, ChooserRecordsTheVariantOpensColourSelectionAndIgnoresATapWithinHalfASecond) {
    StartAsGuest();
    // The chooser is placed straight on the canvas instead of being opened as a screen, so it
    // stays clickable while the screens behind it change.
    engine::Node& chooser = app->GetScene().Instantiate(ModeSelectionTemplate::Make(), Menu().canvas.Get());
    MatchDetails& match = Game().GetMatchDetails();

    // Even an unknown event takes the lock, which is why the quick tap 0.4 seconds later is
    // refused.
    chooser.GetComponent<ModeSelectionScript>()->OnClickOnButton("dance");
    EXPECT_TRUE(capture->Contains("UnHandlled Event found in ModeSelectionScript = dance"));
    Wait(0.4);
    Click(chooser, "quick");  // still locked
    EXPECT_FALSE(match.isQuickMode);
    EXPECT_TRUE(capture->Contains("Button is lock"));
    // Brings the total to 0.6 seconds, past the lock, and shows that the refused tap did not open
    // the screen late.
    Wait(0.2);
    EXPECT_FALSE(Shows(MainMenuScreens::ColorSelection));

    Click(chooser, "quick");
    EXPECT_TRUE(match.isQuickMode);
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::ColorSelection); }));
    Wait(0.6);
    // Picking classic must clear the flag that quick has just set, not merely leave it alone.
    Click(chooser, "classic");
    EXPECT_FALSE(match.isQuickMode);
    Wait(0.6);
    Click(chooser, "back");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

// The pager has nine pages and eight steps between them, so each step moves the bar by 0.125. At
// either end a further tap leaves it where it is.
TEST_F(SmallScreensTest, PagerStepsAnEighthBetweenItsEndsAndLogsOtherNames) {
    StartAsGuest();
    auto& pager = Open<HotToPlayScript>(MainMenuScreens::HowToPlay);
    engine::Node& screen = pager.GetNode();
    auto tap = [&](const char* event) {
        Click(screen, event);
        Wait(0.6);
    };
    tap("Pre");
    EXPECT_EQ(pager.screenBar->Value(), 0.0f);
    for (int i = 1; i <= 8; ++i) {
        tap("Next");
        // Exact comparison is fine here, because eighths have an exact binary form.
        EXPECT_EQ(pager.screenBar->Value(), 0.125f * static_cast<float>(i));
        EXPECT_EQ(pager.CurrentPage(), i);
    }
    tap("Next");
    EXPECT_EQ(pager.screenBar->Value(), 1.0f);
    // CurrentPage counts from 0 but the nodes are named from 1, so the last page, number 8, is
    // Page9.
    EXPECT_TRUE(screen.Find("Pages/Page9")->ActiveSelf());
    EXPECT_FALSE(screen.Find("Pages/Page8")->ActiveSelf());
    tap("Pre");
    EXPECT_EQ(pager.screenBar->Value(), 0.875f);

    // Two taps in a row move the bar by one step, from 0.875 to 0.75, because the second meets the
    // lock.
    Click(screen, "Pre");
    Click(screen, "Pre");  // within the lock
    EXPECT_EQ(pager.screenBar->Value(), 0.75f);
    EXPECT_TRUE(capture->Contains("Button is lock"));
    // Without this wait the unknown name could be refused by the lock and never reach the message
    // checked below.
    Wait(0.6);
    pager.OnClickOnButton("jump");
    EXPECT_TRUE(capture->Contains("UnHandlled Event found in HowtoPlay = jump"));
}

// The selected tab wears y_btn and the other w_btn. Index 0 is gold and index 1 is gem.
TEST_F(SmallScreensTest, StoreOpensOnGoldAndGemReplacesEveryRow) {
    StartAsGuest();
    auto& store = Open<VirtualStore>(MainMenuScreens::AssetStore);
    EXPECT_EQ(store._buttonManager.HeaderText->GetText(), "GOLD STORE");
    EXPECT_EQ(store._buttonManager.ButtonImages[0]->Sprite(), engine::SpriteRef("y_btn"));
    EXPECT_EQ(store._buttonManager.ButtonImages[1]->Sprite(), engine::SpriteRef("w_btn"));
    ASSERT_EQ(Rows(store).size(), store.GoldStoreData.size());
    EXPECT_EQ(RowText(*Rows(store)[0]), store.GoldStoreData[0].amount);

    store.GemSToreButton->Click();
    // A frame has to pass before the rows are counted, so that the replaced ones are gone from the
    // container.
    app->RunFrame();
    EXPECT_EQ(store._buttonManager.HeaderText->GetText(), "GEM STORE");
    EXPECT_EQ(store._buttonManager.ButtonImages[1]->Sprite(), engine::SpriteRef("y_btn"));
    const auto rows = Rows(store);
    // An equal count shows that no gold row was left behind; the loop then compares the amounts in
    // order.
    ASSERT_EQ(rows.size(), store.GemeStoreData.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(RowText(*rows[i]), store.GemeStoreData[i].amount);
}

TEST_F(SmallScreensTest, ThreeRowsAreTransparentOpaqueTransparentAndShowTheirEntry) {
    StartAsGuest();
    auto& store = Open<VirtualStore>(MainMenuScreens::AssetStore);
    // Each entry gives the amount, the icon and the button sprite. This call replaces the gold
    // rows the store opened with, so exactly three remain.
    store.FillRows({{"1", "Icons/coin", "Buttons/grey", {}},
                    {"2", "Icons/gift", "Buttons/green", {}},
                    {"3", "Icons/trophy", "Buttons/red", {}}});
    app->RunFrame();
    const auto rows = Rows(store);
    ASSERT_EQ(rows.size(), 3u);
    // Only the middle row has a visible background, which gives the list its stripes; the outer
    // two are fully transparent.
    const engine::Color expected[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->GetComponent<engine::Image>()->GetColor(), expected[i]);
        EXPECT_EQ(RowText(*rows[i]), std::to_string(i + 1));
    }
    EXPECT_EQ(rows[1]->Find("Image")->GetComponent<engine::Image>()->Sprite(),
              engine::SpriteRef("Icons/gift"));
    EXPECT_EQ(rows[1]->Find("Button")->GetComponent<engine::Image>()->Sprite(),
              engine::SpriteRef("Buttons/green"));
}

// The list screens' back goes to the game menu past the lock, and takes none.
TEST_F(SmallScreensTest, StoreAndBuddyBackOpenTheGameMenuWithoutTheLock) {
    StartAsGuest();
    for (MainMenuScreens screen : {MainMenuScreens::AssetStore, MainMenuScreens::BuddyScreen}) {
        SCOPED_TRACE(std::string(NameOf(screen)));
        engine::Node& node = Open<ScrollViewSpawner>(screen).GetNode();
        // Locks the buttons by hand, so the back tap that follows works only if it does not ask
        // the lock.
        Menu().ToggleButtonLock(true);
        Click(node, "back");
        EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::LudoMenu); }));
        // Released before the next tap, so that the lock set for this check cannot hold up the
        // game menu's own back button.
        Menu().ToggleButtonLock(false);
        Click(Menu().GetScreen(MainMenuScreens::LudoMenu)->GetNode(), "back");
        EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    }
}

// With no server text the fixed notice is shown; once notice_text is set, that text replaces it
// entirely.
TEST_F(SmallScreensTest, NoticeShowsTheServerTextAloneOrTheFixedNoticeWithoutWinners) {
    StartAsGuest();
    // Copied into a string, because the label changes when the screen is opened again.
    const std::string fixed = Open<notice_script>(MainMenuScreens::Notifications).notice_txt->GetText();
    // A result of 0 from rfind with start 0 means that the text begins with the prefix.
    EXPECT_EQ(fixed.rfind("Important Notice:\n", 0), 0u) << fixed;
    EXPECT_TRUE(fixed.ends_with("\nWithdraw Request May be takes 24 to 48 Hours for Approval.")) << fixed;
    EXPECT_EQ(fixed.find(" Rs"), std::string::npos);
    // Five line breaks make six lines, so a winners' line slipping in would change the count.
    EXPECT_EQ(std::count(fixed.begin(), fixed.end(), '\n'), 5);

    // Leaves the screen first, so that the next opening is a real one and picks up the new text.
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    Game().notice_text = "Diwali cup on Sunday";
    EXPECT_EQ(Open<notice_script>(MainMenuScreens::Notifications).notice_txt->GetText(),
              "Diwali cup on Sunday");
}

// Notifications and privacy leave for home by their back button, under the lock and without its log.
TEST_F(SmallScreensTest, InformationScreensGoHomeByTheirBackButton) {
    StartAsGuest();
    for (MainMenuScreens screen : {MainMenuScreens::Notifications, MainMenuScreens::Privacy}) {
        SCOPED_TRACE(std::string(NameOf(screen)));
        Menu().ShowScreen(screen);
        ASSERT_TRUE(RunUntil([&] { return Shows(screen); }));
        engine::Node& node = Menu().GetScreen(screen)->GetNode();
        // Takes the lock by hand right before the tap, and clears the log so that an earlier
        // refusal cannot be mistaken for one from this button.
        Menu().ToggleButtonLock(true);
        capture->Clear();
        Click(node, "back");
        Wait(0.2);
        EXPECT_TRUE(Shows(screen));
        EXPECT_FALSE(capture->Contains("Button is lock"));
        // With the 0.2 seconds above this makes 0.6, by which time the lock has ended by itself
        // and the same button works.
        Wait(0.4);
        Click(node, "back");
        // Read straight after the click, while the lock taken by this tap still holds.
        EXPECT_TRUE(Menu().ISButtonLock());
        EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
        // Lets that lock run out before the next screen's turn.
        Wait(0.6);
    }
}

}  // namespace
