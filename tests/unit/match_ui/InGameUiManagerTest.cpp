/*
 * Drives the in-game screen manager frame by frame and checks which screens stand in which layer.
 * Showing a screen closes what stands in its layer, but closing and re-creating take effect around
 * the end of a frame, so the tests choose with Frames, InFrame and Wait when to look.
 * InGameUiManagerTest runs the first frame in its constructor, while HudStartTest and
 * OpeningScreensTest leave it to the test, which can then set the match details before the start
 * reads them. The rest covers the button lock, token taps and the HUD buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchUiFixture.h"
#include "core/ui/MessageScript.h"
#include "match/ui/ChatAndGiftDisplay.h"
#include "match/ui/InGameUiManager.h"

using matchuitest::MatchUiTest;
using Ids = std::vector<InGameScreens>;

namespace {

class InGameUiManagerTest : public MatchUiTest {
protected:
    InGameUiManagerTest() {
        // The stubs go in before the first frame, because the start itself may open
        // SearchingScreen or PlayWithFriends.
        for (auto id : {InGameScreens::SearchingScreen, InGameScreens::WinnerScreen, InGameScreens::pending,
                        InGameScreens::PlayWithFriends})
            StubScreen(id);
        Frames(1);
    }
    std::string MessageText() const {
        // With no message showing this gives an empty text, so a comparison fails instead of
        // following a null pointer.
        return MessageScript::instance ? MessageScript::instance->descText->GetText() : "";
    }
};

TEST_F(InGameUiManagerTest, ShowingAScreenReplacesWhateverStandsInItsLayerOnly) {
    ui.ShowScreen(InGameScreens::Gift);
    // Stands in Layer4, so it must survive the change from Gift to Chat in Layer1.
    ui.ShowScreen(InGameScreens::LoadingScreen);
    Frames(1);
    ui.ShowScreen(InGameScreens::Chat);  // Gift shares Layer1
    ui.ShowScreen(InGameScreens::pending);
    Frames(1);
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    EXPECT_EQ(Screens(ScreenLayers::Layer4), Ids{InGameScreens::LoadingScreen});
    ui.ShowMessage("Table full", nullptr, "OK");  // pending, JoinRequest_msg and Message share Layer3
    Frames(1);
    EXPECT_EQ(Screens(ScreenLayers::Layer3), Ids{InGameScreens::Message});
    ui.Show_JoinRequest_Message("Ravi wants to join", nullptr, nullptr, "Accept", "Decline");
    Frames(1);
    EXPECT_EQ(Screens(ScreenLayers::Layer3), Ids{InGameScreens::JoinRequest_msg});
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    EXPECT_TRUE(ui.IsScreenActive(InGameScreens::Chat));
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::Gift));
    EXPECT_TRUE(log.Contains("screen load game des =Chat"));
}

TEST_F(InGameUiManagerTest, SameScreenShownAgainIsRecreatedOneFrameLater) {
    engine::Ref<MessageScript> first;
    InFrame([&] {
        ui.ShowMessage("first", nullptr, "OK");
        // Follows the pop-up without keeping it alive: it turns empty once the object is
        // destroyed, which the end of the test relies on.
        first = MessageScript::instance;
        EXPECT_EQ(MessageText(), "first");
        ui.ShowMessage("second", nullptr, "OK");
        EXPECT_TRUE(Screens(ScreenLayers::Layer3).empty());  // the old one is closing, the new one waits
    });
    // The frame has ended with the layer empty: the second pop-up comes up only in the next one.
    EXPECT_TRUE(Screens(ScreenLayers::Layer3).empty());
    Frames(1);
    ASSERT_EQ(Screens(ScreenLayers::Layer3), Ids{InGameScreens::Message});
    EXPECT_FALSE(first);  // re-created, not kept
    EXPECT_EQ(MessageText(), "second");
}

TEST_F(InGameUiManagerTest, SameScreenThreeTimesInOneFrameEndsWithTheLastCall) {
    InFrame([&] {
        ui.ShowMessage("one", nullptr, "OK");
        ui.ShowMessage("two", nullptr, "OK");
        ui.ShowMessage("three", nullptr, "OK");
    });
    // Three frames rather than one, so that an earlier message still waiting its turn would show
    // up as a second or wrong pop-up.
    Frames(3);
    EXPECT_EQ(Screens(ScreenLayers::Layer3), Ids{InGameScreens::Message});
    EXPECT_EQ(MessageText(), "three");
}

TEST_F(InGameUiManagerTest, OfTwoScreensShownForOneLayerInOneFrameTheLaterStays) {
    // All the screens used here share Layer1. In the first case Chat is shown again over itself
    // and has to wait a frame; by then Gift has been asked for, and the waiting Chat must not come
    // up over it.
    const struct {
        InGameScreens standing, first, second;
    } cases[] = {
        {InGameScreens::Chat, InGameScreens::Chat, InGameScreens::Gift},
        {InGameScreens::Chat, InGameScreens::Gift, InGameScreens::Chat},
        {InGameScreens::Gift, InGameScreens::Chat, InGameScreens::WinnerScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.first)) + " then " + std::string(NameOf(c.second)) + " over " +
                     std::string(NameOf(c.standing)));
        ui.ShowScreen(c.standing);
        // Lets the standing screen settle, including one left over from the previous case, before
        // the two calls are made within one frame.
        Frames(2);
        InFrame([&] {
            ui.ShowScreen(c.first);
            ui.ShowScreen(c.second);
        });
        Frames(3);
        EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{c.second});
    }
}

TEST_F(InGameUiManagerTest, SocketMessageTakesTheNewTextBeforeItCloses) {
    auto textOf = [](const engine::Node* screen) {
        return screen ? screen->Find("Text")->GetComponent<engine::Text>()->GetText() : "(none)";
    };
    InFrame([&] {
        ui.ShowScreen(InGameScreens::SocketMessage, {std::string("Connecting...")});
        // A plain pointer, so it is used only inside this frame, while the old screen still
        // exists. Afterwards the screen is fetched from the layer again.
        const engine::Node* old = ui.GetLayers()[0]->GetChild(0);
        EXPECT_EQ(textOf(old), "Connecting...");
        ui.ShowScreen(InGameScreens::SocketMessage, {std::string("Reconnecting...")});
        // The screen that is about to close shows the new text at once, so the old text does not
        // stay visible until its replacement appears.
        EXPECT_EQ(textOf(old), "Reconnecting...");
    });
    Frames(1);
    EXPECT_EQ(textOf(ui.GetLayers()[0]->GetChild(0)), "Reconnecting...");
}

TEST_F(InGameUiManagerTest, ParametersOfTheWrongKindShowABlankPopUp) {
    // The first parameter of Message is a flag, and a text stands in its place. The pop-up must
    // still open, with its defaults, and say in the log which parameter was wrong.
    ui.ShowScreen(InGameScreens::Message, {std::string("not a flag")});
    ASSERT_NE(MessageScript::instance, nullptr);
    EXPECT_FALSE(MessageScript::instance->isSinglePopUpShowing);
    EXPECT_TRUE(log.Contains("parameter 0 of Message is missing or of the wrong kind"));
    MessageScript::instance->OnClickOnNo();  // no action: only closes
    Frames(1);
    EXPECT_TRUE(Screens(ScreenLayers::Layer3).empty());
}

TEST_F(InGameUiManagerTest, DestroyOldScreenClosesOnlyThatId) {
    ui.ShowScreen(InGameScreens::Chat);
    ui.ShowScreen(InGameScreens::LoadingScreen);
    // Gift shares Layer1 with Chat but is not showing. Clearing the layer instead of matching the
    // id would close Chat.
    ui.DestroyOldScreen(InGameScreens::Gift);
    Frames(1);
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    ui.DestroyOldScreen(InGameScreens::Chat);
    // The screen counts as inactive directly after the call, before a frame has run.
    EXPECT_FALSE(ui.IsScreenActive(InGameScreens::Chat));
    EXPECT_TRUE(log.Contains("destroy in game secene =  Chat"));
    ui.DestroyAllScreen();
    Frames(1);
    EXPECT_TRUE(Screens(ScreenLayers::Layer4).empty());
}

TEST_F(InGameUiManagerTest, DestroyableScreenIsTheTopmostLayersFirstScreen) {
    // The same id comes back when LoadingScreen really is on top, so this result alone does not
    // tell whether anything is showing.
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::LoadingScreen);  // nothing showing
    ui.ShowScreen(InGameScreens::Chat);
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::Chat);
    // Both players need a seat with a position, between which the gift can fly.
    links.seats["me"] = {nullptr, {0, 0}};
    links.seats["p2"] = {nullptr, {100, 100}};
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("me", "p2", "c", "rose");  // an icon in Layer2
    // The icon's layer lies above Chat's, but an icon is no screen, so the search goes on to the
    // layer below.
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::Chat);
    ui.ShowMessage("Leave?", nullptr, nullptr, "Yes", "No");
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::Message);
    ui.ShowScreen(InGameScreens::LoadingScreen);
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::LoadingScreen);
    ui.DestroyOldScreen(InGameScreens::LoadingScreen);
    EXPECT_EQ(ui.GetDestroyableScreen(), InGameScreens::Message);
}

struct TapCase {
    InGameScreens screen;
    bool canTap;
};

class TokenTapTest : public InGameUiManagerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TokenTapTest, OnlyTheSettingsScreenAndTheLoadingOverlayLetTapsThrough) {
    // Tapping is possible with nothing open, so a refusal after the next call can only come from
    // the screen under test.
    EXPECT_TRUE(ui.CanClickOnToken());
    ui.ShowScreen(GetParam().screen);
    // Asked without a frame in between: the answer must change with the call itself, both on
    // opening and on closing.
    EXPECT_EQ(ui.CanClickOnToken(), GetParam().canTap) << NameOf(GetParam().screen);
    ui.DestroyOldScreen(GetParam().screen);
    EXPECT_TRUE(ui.CanClickOnToken());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TokenTapTest,
    ::testing::Values(TapCase{InGameScreens::Settings, true}, TapCase{InGameScreens::LoadingScreen, true},
                      TapCase{InGameScreens::Chat, false}, TapCase{InGameScreens::Gift, false},
                      TapCase{InGameScreens::SearchingScreen, false},
                      TapCase{InGameScreens::WinnerScreen, false}, TapCase{InGameScreens::Message, false},
                      TapCase{InGameScreens::pending, false},
                      TapCase{InGameScreens::JoinRequest_msg, false}));

TEST_F(InGameUiManagerTest, FlyingGiftBlocksTokenTapsUntilItIsGone) {
    links.seats["me"] = {nullptr, {0, 0}};
    links.seats["p2"] = {nullptr, {100, 100}};
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts("me", "p2", "c", "cake");
    // No screen is open here. The icon alone holds back the taps.
    EXPECT_FALSE(ui.CanClickOnToken());
    Wait(2.05);
    EXPECT_TRUE(ui.CanClickOnToken());
}

TEST_F(InGameUiManagerTest, ButtonLockReleasesHalfASecondAfterTheLastLock) {
    ui.ShowScreen(InGameScreens::Chat);  // every ShowScreen locks
    EXPECT_TRUE(ui.ISButtonLock());
    Wait(0.3);
    // The first lock would end at 0.5 s. Restarted at 0.3 s it lasts until 0.8 s, so it still
    // holds at 0.6 s and is gone at 0.85 s.
    ui.ToggleButtonLock(true);  // restarts the period
    Wait(0.3);
    EXPECT_TRUE(ui.ISButtonLock());
    Wait(0.25);
    EXPECT_FALSE(ui.ISButtonLock());
    ui.ToggleButtonLock(true);
    ui.ToggleButtonLock(false);
    EXPECT_FALSE(ui.ISButtonLock());
    // Long enough for the release left over from the lock above, which must not change an already
    // open lock.
    Wait(0.6);
    EXPECT_FALSE(ui.ISButtonLock());
}

TEST_F(InGameUiManagerTest, SecondHudTapWithinTheLockIsIgnoredButStillClicks) {
    ui.OnClickOnButton("chat");
    // Well inside the half second of the lock, so the next tap counts as a click but opens
    // nothing.
    Wait(0.2);
    ui.OnClickOnButton("settings");
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
    // Brings the time since the chat tap to 0.6 s, past the half second of its lock.
    Wait(0.4);
    ui.OnClickOnButton("nothing");  // unknown: ignored, but the lock still runs
    EXPECT_TRUE(ui.ISButtonLock());
    EXPECT_EQ(Screens(ScreenLayers::Layer1), Ids{InGameScreens::Chat});
}

struct LeaveCase {
    const char* event;
    const char* question;
    // The call that the links record, with its destination where it has one.
    const char* onYes;
};

class HudLeaveTest : public InGameUiManagerTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HudLeaveTest, YesLeavesAndNoStays) {
    ui.OnClickOnButton(GetParam().event);
    ASSERT_NE(MessageScript::instance, nullptr);
    EXPECT_EQ(MessageText(), GetParam().question);
    MessageScript::instance->OnClickOnNo();
    // No only closes the pop-up: nothing may have been asked of the match.
    EXPECT_TRUE(links.calls.empty());
    // The first tap has locked the buttons for half a second. Without this wait the second tap
    // would be ignored and there would be no question to answer.
    Wait(0.5);
    ui.OnClickOnButton(GetParam().event);
    MessageScript::instance->OnClickOnYes();
    EXPECT_EQ(links.calls, std::vector<std::string>{GetParam().onYes});
    Frames(1);
    EXPECT_TRUE(Screens(ScreenLayers::Layer3).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hud, HudLeaveTest,
    ::testing::Values(LeaveCase{"back", "Are you sure you wants to exit?", "WaitAndLeaveTable LudoMenu"},
                      LeaveCase{"leaveRoom", "Do you want to leave this game ?", "ShowWinnerScreen"},
                      LeaveCase{"addcash", "Are you sure you wants to leave game and add cash?",
                                "WaitAndLeaveTable PayoutManagement"}));

class HudStartTest : public MatchUiTest {};

TEST_F(HudStartTest, PrizePopUpShowsEntryTimesPlayersAndTheStoredPrize) {
    links.match.entryAmount = "10";
    links.match.numberOfPlayers = 2;
    links.match.winnigAmount = "18.00";
    links.match.isQuickMode = true;
    // The start reads the match in this frame, so the details have to be filled in above it.
    Frames(1);
    EXPECT_EQ(ui.winner_text->GetText(), "18.00");
    ui.OnClickOnButton("trophy");
    // The bet is the entry times the players, 10 x 2 = 20, while the prize is the stored text and
    // is not worked out from them.
    EXPECT_EQ(ui.trophyPopUp->GetChild(0)->GetComponent<engine::Text>()->GetText(), "bet:20 prize:18.00");
    EXPECT_TRUE(ui.trophyPopUp->ActiveSelf());
    // Waits out the button lock of the trophy tap, or the info tap would be ignored.
    Wait(0.5);
    ui.OnClickOnButton("info");
    EXPECT_EQ(ui.infoPopup->GetChild(0)->GetComponent<engine::Text>()->GetText(), "variation: Quick");
    // By now 4.2 s have passed since the trophy tap and 3.7 s since the info tap, and both pop-ups
    // have closed by themselves.
    Wait(3.7);
    EXPECT_FALSE(ui.trophyPopUp->ActiveSelf());
    EXPECT_FALSE(ui.infoPopup->ActiveSelf());
}

TEST_F(HudStartTest, BalanceFollowsTheMatchsBalanceEventUntilTheTemplateGoes) {
    Frames(1);
    links.balance.Raise("250.00");
    EXPECT_EQ(ui.Balance->GetText(), "250.00");
    // Removing the template must also end its subscription. Otherwise the next balance event would
    // call into a manager that no longer exists.
    app.GetScene().Destroy(root);
    Frames(1);
    EXPECT_EQ(InGameUiManager::instance, nullptr);
    EXPECT_TRUE(links.balance.Empty());
}

struct StartCase {
    GameMode mode;
    // Coming from another table, an online match opens no searching screen.
    bool previousTable;
    // When the open rooms were asked for, PlayWithFriends is not opened, but the loading overlay
    // still is.
    bool openRoomsRequested;
    Ids layer1;
    Ids layer4;
    bool coverShown;
};

class OpeningScreensTest : public MatchUiTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(OpeningScreensTest, EachModeOpensItsScreens) {
    const StartCase& c = GetParam();
    StubScreen(InGameScreens::SearchingScreen);
    StubScreen(InGameScreens::PlayWithFriends);
    links.match.gameMode = c.mode;
    links.previousTable = c.previousTable;
    links.openRoomsRequested = c.openRoomsRequested;
    // Switched on beforehand, so that finding it hidden at the end shows the start's own work and
    // not a default.
    ui.ToggleLeaveRoomButton(true);
    Frames(1);
    EXPECT_EQ(Screens(ScreenLayers::Layer1), c.layer1);
    EXPECT_EQ(Screens(ScreenLayers::Layer4), c.layer4);
    EXPECT_EQ(ui.gameHidePanel->ActiveSelf(), c.coverShown);
    EXPECT_FALSE(ui.leaveRoomButton->ActiveSelf());
    EXPECT_FALSE(ui.diceGlowEffect->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OpeningScreensTest,
    ::testing::Values(
        StartCase{GameMode::ONLINE, false, false, {InGameScreens::SearchingScreen}, {}, true},
        StartCase{GameMode::TOURNAMENT, false, false, {InGameScreens::SearchingScreen}, {}, true},
        StartCase{GameMode::ONLINE, true, false, {}, {}, true},
        StartCase{GameMode::PlAY_WITH_FRIENDS,
                  false,
                  false,
                  {InGameScreens::PlayWithFriends},
                  {InGameScreens::LoadingScreen},
                  false},
        StartCase{GameMode::PlAY_WITH_FRIENDS, false, true, {}, {InGameScreens::LoadingScreen}, false},
        StartCase{GameMode::OFFLINE, false, false, {}, {}, true},
        StartCase{GameMode::LOCAL_PLAYER, false, false, {}, {}, true}));

TEST_F(HudStartTest, BoardCoverGoesAfterItsWaitAndDoesNotComeBack) {
    Frames(1);
    ASSERT_TRUE(ui.gameHidePanel);
    ui.WaitAndDestroyGameHidePanel(1);
    // The cover must outlast 0.9 s and be gone at 1.1 s, which brackets the one second asked for.
    Wait(0.9);
    EXPECT_TRUE(ui.gameHidePanel);
    Wait(0.2);
    EXPECT_FALSE(ui.gameHidePanel);
    ui.showGameHidePanel();  // nothing left to show
}

TEST_F(HudStartTest, ScreenWithoutATemplateIsLoggedAndNotShown) {
    Frames(1);
    // The templates are indexed by screen id, so this empties the slot of pending alone. Showing
    // it must then leave its layer empty and only write to the log.
    ui.screens[static_cast<size_t>(InGameScreens::pending)] = {};
    ui.ShowScreen(InGameScreens::pending);
    EXPECT_TRUE(Screens(ScreenLayers::Layer3).empty());
    EXPECT_TRUE(log.Contains("no template for in-game screen pending"));
}

}  // namespace
