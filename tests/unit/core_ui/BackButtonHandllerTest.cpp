/*
 * Drives the back key through real frames and compares what reaches FakeLinks, as an ordered list
 * of call strings, with the answer wanted for the current screen. A test sets the fake's fields
 * for the template, the screen and what is alive, then presses the key and reads links.calls.
 * Nothing here clears that list, so later checks in a test include the earlier calls. Two tables
 * cover the menu and in-game screens; the single tests cover timing, pop-ups and an absent
 * manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreUiFixture.h"
#include "core/ui/BackButtonHandller.h"
#include "core/ui/MessageScript.h"

using coreuitest::CoreUiTest;
using Calls = std::vector<std::string>;

namespace {

class BackKeyTest : public CoreUiTest {
protected:
    // Goes on the canvas and not in the pop-up layer, because FakeLinks counts the layer's live
    // children as pop-ups.
    BackKeyTest() { canvas.AddComponent<BackButtonHandller>(); }
};

TEST_F(BackKeyTest, SecondPressWithinHalfASecondIsIgnored) {
    links.menuScreen = MainMenuScreens::Settings;
    PressBack();
    Wait(0.4);
    PressBack();
    EXPECT_EQ(links.calls, (Calls{"ShowScreen MainMenu"}));
    // Now at least 0.6 s have passed since the first press but little more than 0.2 s since the
    // ignored one, so the next press passes only if an ignored press does not restart the half
    // second.
    Wait(0.2);
    PressBack();
    EXPECT_EQ(links.calls, (Calls{"ShowScreen MainMenu", "ShowScreen MainMenu"}));
}

// menuScreen keeps its default, MainMenu. The first press makes the fake build a real pop-up in
// the layer, and from then on MenuGetDestroyableScreen answers Message, so the second press goes
// to the pop-up and not to the home screen.
TEST_F(BackKeyTest, HomeScreenAsksToExitAndTheKeyAgainAnswersNo) {
    PressBack();
    ASSERT_EQ(links.PopUps(), 1u);
    ASSERT_NE(MessageScript::instance, nullptr);
    EXPECT_EQ(MessageScript::instance->descText->GetText(), "Are you sure you want to exit?");
    Wait(0.5);
    PressBack();
    EXPECT_EQ(links.PopUps(), 0u);
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_EQ(links.calls, (Calls{"ShowMessage Are you sure you want to exit?", "DestroyScreen Message"}));

    Wait(0.5);
    PressBack();
    ASSERT_NE(MessageScript::instance, nullptr);
    MessageScript::instance->OnClickOnYes();
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(BackKeyTest, OneButtonPopUpAnswersOk) {
    // Gets a live pop-up into the layer; its two-button form is then replaced through the
    // instance.
    links.MenuShowMessage("unused", nullptr, nullptr, "", "");
    bool ok = false;
    MessageScript::instance->ShowSingleButtonPopUp(
        "Saved", [&] { ok = true; }, "OK");
    Wait(0.5);
    PressBack();
    EXPECT_TRUE(ok);
}

// With the layer empty the fake falls back to the screen set by the test, so the manager names
// Message while there is no pop-up to answer. The handler must cope with that in both templates.
TEST_F(BackKeyTest, MessageNamedWithoutALivePopUpDoesNothing) {
    links.menuScreen = MainMenuScreens::Message;
    PressBack();
    EXPECT_TRUE(links.calls.empty());
    links.inGame = true;
    links.inGameScreen = InGameScreens::Message;
    Wait(0.5);
    PressBack();
    EXPECT_TRUE(links.calls.empty());
}

TEST_F(BackKeyTest, WithoutTheTemplatesManagerNothingHappens) {
    links.managerAlive = false;
    PressBack();
    links.inGame = true;
    PressBack();
    EXPECT_TRUE(links.calls.empty());
    EXPECT_FALSE(log.Contains("play sound"));
}

// One row of the menu table. An empty expected list means the press must reach no manager or
// handler. walletScreenActive is set in one row, where PayoutManagement takes the wallet's own
// back step instead of going to MainMenu.
struct MenuCase {
    MainMenuScreens screen;
    bool handlerAlive;
    bool walletScreenActive;
    Calls expected;
};

class MenuBackKey : public BackKeyTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuBackKey, FollowsTheMenuTable) {
    const MenuCase& c = GetParam();
    links.menuScreen = c.screen;
    links.handlerAlive = c.handlerAlive;
    links.walletScreenActive = c.walletScreenActive;
    PressBack();
    EXPECT_EQ(links.calls, c.expected);
    // The refusal is logged for a screen without a back action, not for a handler that is gone:
    // Splash with a live handler compares true with true, Registration without one compares false
    // with false.
    EXPECT_EQ(log.Contains("cannot use backKey here"), c.expected.empty() && c.handlerAlive);
}

using M = MainMenuScreens;
// A missing handler has no common answer: PlayerProfileMenu falls back to MainMenu, while
// Registration and Tournament do nothing.
INSTANTIATE_TEST_SUITE_P(
    Screens, MenuBackKey,
    ::testing::Values(MenuCase{M::ColorSelection, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::Settings, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::LeaderBoard, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::OfflineColorSelection, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::LudoMenu, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::LocalPlayerSelection, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::Profile, true, false, {"ShowScreen PlayerProfileMenu"}},
                      MenuCase{M::Registration, true, false, {"Registration back"}},
                      MenuCase{M::Registration, false, false, {}},
                      MenuCase{M::PlayerProfileMenu, true, false, {"PlayerProfileMenu back"}},
                      MenuCase{M::PlayerProfileMenu, false, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::Tournament, true, false, {"Tournament back"}},
                      MenuCase{M::Tournament, false, false, {}},
                      MenuCase{M::PayoutManagement, true, true, {"Wallet back"}},
                      MenuCase{M::PayoutManagement, true, false, {"ShowScreen MainMenu"}},
                      MenuCase{M::KYC, true, false, {"ShowScreen PayoutManagement"}},
                      MenuCase{M::TransactionHistory, true, false, {"ShowScreen PayoutManagement"}},
                      MenuCase{M::AssetStore, true, false, {"ShowScreen LudoMenu"}},
                      MenuCase{M::BuddyScreen, true, false, {"ShowScreen LudoMenu"}},
                      MenuCase{M::Splash, true, false, {}}, MenuCase{M::LoadingScreen, true, false, {}},
                      MenuCase{M::FetchingData, true, false, {}}, MenuCase{M::Support, true, false, {}},
                      MenuCase{M::Wallet, true, false, {}}, MenuCase{M::HowToPlay, true, false, {}},
                      MenuCase{M::SpinWheel, true, false, {}}, MenuCase{M::RefferRecord, true, false, {}},
                      MenuCase{M::Notifications, true, false, {}}, MenuCase{M::History, true, false, {}},
                      MenuCase{M::Privacy, true, false, {}}),
    [](const auto& info) {
        // gtest needs unique names within a suite and some screens appear twice, so the state is
        // added: Registration and Registration_HandlerGone, PayoutManagement and
        // PayoutManagement_WalletOpen.
        return std::string(NameOf(info.param.screen)) + (info.param.handlerAlive ? "" : "_HandlerGone") +
               (info.param.walletScreenActive ? "_WalletOpen" : "");
    });

struct InGameCase {
    InGameScreens screen;
    bool handlerAlive;
    Calls expected;
};

class InGameBackKey : public BackKeyTest, public ::testing::WithParamInterface<InGameCase> {};

TEST_P(InGameBackKey, FollowsTheInGameTable) {
    const InGameCase& c = GetParam();
    links.inGame = true;
    links.inGameScreen = c.screen;
    links.handlerAlive = c.handlerAlive;
    PressBack();
    EXPECT_EQ(links.calls, c.expected);
    // Here the screen name is part of the logged text, and a missing handler has no silent case:
    // PlayWithFriends without one still loads LudoMenu.
    EXPECT_EQ(log.Contains("cannot use backKey here inGameScreenName " + std::string(NameOf(c.screen))),
              c.expected.empty());
}

using G = InGameScreens;
INSTANTIATE_TEST_SUITE_P(
    Screens, InGameBackKey,
    ::testing::Values(InGameCase{G::JoinRequest_msg, true, {"DestroyOldScreen JoinRequest_msg"}},
                      InGameCase{G::Gift, true, {"DestroyOldScreen Gift"}},
                      InGameCase{G::Chat, true, {"DestroyOldScreen Chat"}},
                      InGameCase{G::Settings, true, {"DestroyOldScreen Settings"}},
                      InGameCase{G::PlayWithFriends, true, {"PlayWithFriends back"}},
                      InGameCase{G::PlayWithFriends, false, {"LoadMainMenu LudoMenu"}},
                      InGameCase{G::SearchingScreen, true, {"LoadMainMenu LudoMenu"}},
                      InGameCase{G::WinnerScreen, true, {"LoadMainMenu LudoMenu"}},
                      InGameCase{G::SocketMessage, true, {}}, InGameCase{G::LoadingScreen, true, {}},
                      InGameCase{G::pending, true, {}}),
    [](const auto& info) {
        return std::string(NameOf(info.param.screen)) + (info.param.handlerAlive ? "" : "_HandlerGone");
    });

TEST_F(BackKeyTest, InGamePopUpTakesItsDefault) {
    links.inGame = true;
    // The fake has a single pop-up layer, so the menu call serves in game too;
    // InGameGetDestroyableScreen then answers Message instead of the default LoadingScreen.
    links.MenuShowMessage("Leave the table?", nullptr, nullptr, "Yes", "No");
    Wait(0.5);
    PressBack();
    EXPECT_EQ(links.PopUps(), 0u);
    EXPECT_EQ(links.calls.back(), "DestroyOldScreen Message");
}

}  // namespace
