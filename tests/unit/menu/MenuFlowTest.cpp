/*
 * Runs the game against canned server replies and checks the splash, the swapping of screens, the
 * button lock and the login refresh made at start. Where a login matters, the test sets the reply
 * and the stored player before StartGame, because the refresh at start uses both. Wait then moves
 * app time past the splash of about two seconds, while RunUntil waits for replies, whose arrival
 * is not tied to app time. Results are read from the visible screens, the stored player record and
 * the requests the server received.
 */
#include <gtest/gtest.h>

#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "engine/store/Preferences.h"
#include "menu/MainMenuController.h"
#include "unit/menu/MenuFixture.h"

namespace {

using menutest::MenuTest;

// The two wallets differ so that tests can tell them apart: the balance event carries the main
// wallet, "100", while the stored coins are the sum, 100 + 50.5 = "150.5".
constexpr const char* kAccepted =
    R"({"status":true,"message":"Login successfully","result":{"userId":"42","mainWallet":"100","winWallet":"50.5"}})";

// Returns the record as raw JSON text, so the tests also pin its key names and its quoting of
// numbers. With nothing stored it is empty and a search in it finds nothing.
std::string StoredPlayer(engine::Application& app) {
    return app.Prefs().GetString("PlayerPersonalDetails", "");
}

TEST_F(MenuTest, FirstStartWithoutPlayerShowsSplashThenLoginPage) {
    StartGame();
    EXPECT_TRUE(Shows(MainMenuScreens::Splash));
    // The splash runs on app time, whatever the replies do; a loaded machine must not eat into it.
    Wait(1.9);
    EXPECT_TRUE(Shows(MainMenuScreens::Splash));
    // 1.9 + 0.2 = 2.1 s, so the splash must end between 1.9 and 2.1 s. The other tests wait 2.2 s
    // to be past it.
    Wait(0.2);
    EXPECT_FALSE(Shows(MainMenuScreens::Splash));
    EXPECT_TRUE(Shows(MainMenuScreens::Registration));
    EXPECT_FALSE(Shows(MainMenuScreens::MainMenu));
    ASSERT_TRUE(RunUntil([&] { return Sent("/getMaintainance") == 1 && Sent("/getSettings") == 1; }));
    // Without a stored player there is nobody to refresh, so no login request may go out.
    EXPECT_EQ(Sent("/login"), 0u);
}

TEST_F(MenuTest, ScreensReplaceTheirLayerOneFrameLaterAndPopUpsDoNotStack) {
    StartGame();
    Wait(2.2);
    MainMenuController& menu = Menu();
    menu.ShowScreen(MainMenuScreens::MainMenu);
    app->RunFrames(2);
    ASSERT_TRUE(Shows(MainMenuScreens::MainMenu));

    menu.ShowScreen(MainMenuScreens::FetchingData);  // another layer: both stay
    EXPECT_TRUE(Shows(MainMenuScreens::MainMenu));

    // Same layer: MainMenu closes now and is gone at the end of the next frame (this call comes between
    // frames); Profile comes in the frame after that.
    menu.ShowScreen(MainMenuScreens::Profile);
    EXPECT_FALSE(Shows(MainMenuScreens::MainMenu));
    EXPECT_FALSE(Shows(MainMenuScreens::Profile));
    app->RunFrame();
    EXPECT_FALSE(Shows(MainMenuScreens::Profile));
    app->RunFrame();
    EXPECT_TRUE(Shows(MainMenuScreens::Profile));

    // The second message is dropped while the first is open: the text stays "first", and no second
    // pop-up waits behind it.
    menu.ShowMessage("first", nullptr, "OK");
    menu.ShowMessage("second", nullptr, "OK");
    ASSERT_TRUE(MessageScript::instance);
    EXPECT_EQ(MessageScript::instance->descText->GetText(), "first");
    EXPECT_EQ(menu.GetDestroyableScreen(), MainMenuScreens::Message);

    menu.DestroyScreen(MainMenuScreens::MainMenu);  // clears the whole layer, whatever the id
    EXPECT_FALSE(Shows(MainMenuScreens::Profile));
}

// The second request arrives while the swap asked for by the first is still pending. The rows
// include going back to the standing screen and asking first for the screen that already stands,
// where a pending swap could wrongly win.
TEST_F(MenuTest, OfTwoScreensShownForOneLayerInOneFrameTheLaterStays) {
    StartGame();
    Wait(2.2);
    MainMenuController& menu = Menu();
    const struct {
        MainMenuScreens standing, first, second;
    } cases[] = {
        {MainMenuScreens::MainMenu, MainMenuScreens::Profile, MainMenuScreens::Tournament},
        {MainMenuScreens::MainMenu, MainMenuScreens::Profile, MainMenuScreens::MainMenu},
        {MainMenuScreens::MainMenu, MainMenuScreens::MainMenu, MainMenuScreens::Profile},
        {MainMenuScreens::Profile, MainMenuScreens::MainMenu, MainMenuScreens::Profile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.first)) + " then " + std::string(NameOf(c.second)) + " over " +
                     std::string(NameOf(c.standing)));
        // The rows share one running game, so the standing screen is put up afresh and given time
        // to settle after whatever the previous row left.
        menu.ShowScreen(c.standing);
        app->RunFrames(3);
        ASSERT_TRUE(Shows(c.standing));
        menu.ShowScreen(c.first);
        menu.ShowScreen(c.second);
        // A swap is done after two frames; the extra ones would reveal a first screen that turns
        // up late.
        app->RunFrames(4);
        EXPECT_TRUE(Shows(c.second));
        if (c.first != c.second) {
            EXPECT_FALSE(Shows(c.first));
        }
    }
}

TEST_F(MenuTest, ButtonLockLastsHalfASecondFromTheLatestLock) {
    StartGame();
    MainMenuController& menu = Menu();
    menu.ToggleButtonLock(true);
    Wait(0.3);
    menu.ToggleButtonLock(true);
    // Now 0.7 s after the first lock but 0.4 s after the second. The first lock's end at 0.5 s
    // must not release the second one; 0.15 s later the second is 0.55 s old and has run out.
    Wait(0.4);
    EXPECT_TRUE(menu.ISButtonLock());
    Wait(0.15);
    EXPECT_FALSE(menu.ISButtonLock());
    menu.ToggleButtonLock(true);
    // An explicit release works before the half second is over, and the timer of the cancelled
    // lock must not change that later.
    menu.ToggleButtonLock(false);
    Wait(0.6);
    EXPECT_FALSE(menu.ISButtonLock());
}

TEST_F(MenuTest, AcceptedRefreshStoresRecordAndAnnouncesMainWallet) {
    Reply("/login", kAccepted);
    StorePlayer("42");
    std::vector<std::string> announced;
    // The handle is declared after the vector its handler writes to, so it is destroyed first.
    auto listening =
        MainMenuController::UpdateBalanceEvent.Add([&](const std::string& w) { announced.push_back(w); });
    StartGame();
    Wait(2.2);
    EXPECT_TRUE(Shows(MainMenuScreens::MainMenu));
    ASSERT_TRUE(RunUntil([&] { return !announced.empty() && Sent("/getplayerProgress") == 1; }));
    // Exactly one announcement is expected, and it holds the main wallet, not the 150.5 total.
    EXPECT_EQ(announced, std::vector<std::string>{"100"});
    const std::string stored = StoredPlayer(*app);
    EXPECT_NE(stored.find(R"("coins":"150.5")"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"("imageUrl":"000")"), std::string::npos) << stored;
    // The record keeps the password blank, yet the login request checked below still carries it,
    // so it must come from somewhere other than this record.
    EXPECT_NE(stored.find(R"("password":"")"), std::string::npos) << stored;
    EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
    Wait(0.5);
    // The reply named no referral amount, so even after another half second no credit may be
    // requested.
    EXPECT_EQ(Sent("/updateReferToBalance"), 0u);
    for (const auto& r : server.Requests()) {
        if (r.target != "/login") continue;
        EXPECT_NE(r.body.find(R"("email":"9876543210","password":"1234","LoginType":"phone")"),
                  std::string::npos);
    }
}

// The referral amount is credited once: a later refresh without a new amount asks for nothing.
TEST_F(MenuTest, ReferralAmountIsCreditedOnce) {
    Reply(
        "/login",
        R"({"status":true,"result":{"userId":"42","mainWallet":"100","winWallet":"0","referredAmt":"25"}})");
    Reply("/updateReferToBalance", R"({"status":true,"success":1,"message":"Refer balance updated"})");
    StorePlayer("42");
    StartGame();
    Wait(2.2);
    // The credit is added to the main wallet, 100 + 25 = 125. With an empty win wallet, coins must
    // then read 125 as well.
    ASSERT_TRUE(
        RunUntil([&] { return StoredPlayer(*app).find(R"("mainWallet":"125")") != std::string::npos; }));
    EXPECT_NE(StoredPlayer(*app).find(R"("coins":"125")"), std::string::npos);
    EXPECT_EQ(Sent("/updateReferToBalance"), 1u);

    // The server's balance now includes the 25 and the reply no longer names a referral amount.
    // Crediting again would give 150.
    Reply("/login", R"({"status":true,"result":{"userId":"42","mainWallet":"125","winWallet":"0"}})");
    Menu().FetchUserData(true, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Sent("/login") == 2; }));
    // Gives a mistaken second credit request time to reach the server before the count is checked.
    Wait(1);
    EXPECT_EQ(Sent("/updateReferToBalance"), 1u);
    EXPECT_NE(StoredPlayer(*app).find(R"("mainWallet":"125")"), std::string::npos);
}

TEST_F(MenuTest, ALoginRefreshReplyNestedTooDeepIsAServerFailureNotACrash) {
    // Both replies have balanced brackets, so only the depth of 50,000 arrays is unusual. One puts
    // them in the message of a refusal, the other in a field of an accepted result, since the two
    // are read on different paths.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    for (const std::string& reply : {R"({"status":false,"message":)" + deep + "}",
                                     R"({"status":true,"result":{"userId":)" + deep + "}}"}) {
        Reply("/login", reply);
        StorePlayer("42");
        // Comparing with the count before the start keeps a request from the previous round from
        // ending the wait early.
        const size_t before = Sent("/login");
        StartGame();
        Wait(2.2);
        ASSERT_TRUE(RunUntil([&] { return Sent("/login") > before && MessageScript::instance; }));
        EXPECT_EQ(MessageScript::instance->descText->GetText(), "Something went wrong on server");
        // The failed refresh must leave the player signed in with the id that was stored.
        EXPECT_EQ(GlobalGameManager::instance->GetPlayerPersonalDetails().userId, "42");
        StopGame();
    }
}

TEST_F(MenuTest, BalanceOnlyRefreshRunsItsCallbackOnlyWhenAccepted) {
    Reply("/login", kAccepted);
    StorePlayer("42");
    StartGame();
    Wait(2.2);
    ASSERT_TRUE(
        RunUntil([&] { return Sent("/getplayerProgress") == 1 && !Shows(MainMenuScreens::FetchingData); }));
    int called = 0;
    Menu().FetchUserData(true, [&] { ++called; });
    // A balance-only refresh runs in the background, without the loading screen.
    EXPECT_FALSE(Shows(MainMenuScreens::FetchingData));
    ASSERT_TRUE(RunUntil([&] { return called == 1; }));
    Reply("/login", R"({"status":false,"message":"nope"})");
    Menu().FetchUserData(true, [&] { ++called; });
    // The third login request follows the one at start and the accepted refresh above. The wait
    // after it leaves time for a callback that must not come.
    ASSERT_TRUE(RunUntil([&] { return Sent("/login") == 3; }));
    Wait(0.5);
    EXPECT_EQ(called, 1);
    // Still the single request from the start: balance-only refreshes do not ask for the player's
    // progress.
    EXPECT_EQ(Sent("/getplayerProgress"), 1u);
}

// Each row is a login reply with the pop-up and screen it must lead to. The device and
// authorization rows show that "response" can decide the dialog even when "message" says something
// else, as "ignored" does. A refusal without any text changes nothing on screen, while an empty or
// non-JSON body counts as a server failure.
TEST_F(MenuTest, RefusalsLeadToTheirDialogs) {
    const struct {
        const char* reply;
        const char* popUp;  // nullptr: none
        bool registration;
    } cases[] = {
        {R"({"status":false,"message":"Device Id not matched","response":"Device Id not matched"})",
         "This account is already used on another device, Do you want to close other device session and "
         "continue "
         "with this device ?",
         false},
        {R"({"status":false,"message":"User Not Verified"})", nullptr, true},
        {R"({"status":false,"message":"User is blocked by admin"})",
         "User is blocked by admin Please contact us to unblock your account", false},
        {R"({"status":false,"message":"ignored","response":"Incorrect email or password"})",
         "Authorization failed Incorrect email or password please login again to continue.", true},
        {R"({"status":false})", nullptr, false},
        {"", "Something went wrong on server", false},
        {"<html>Bad gateway</html>", "Something went wrong on server", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("/login", c.reply);
        StorePlayer("42");
        const size_t before = Sent("/login");
        StartGame();
        Wait(2.2);
        ASSERT_TRUE(
            RunUntil([&] { return Sent("/login") > before && !Shows(MainMenuScreens::FetchingData); }));
        // The loading screen may close before the pop-up or login page is up, as a swap needs two
        // frames.
        app->RunFrames(3);
        if (c.popUp) {
            ASSERT_TRUE(MessageScript::instance);
            EXPECT_EQ(MessageScript::instance->descText->GetText(), c.popUp);
        } else {
            EXPECT_FALSE(MessageScript::instance);
        }
        EXPECT_EQ(Shows(MainMenuScreens::Registration), c.registration);
        // Login page and main menu exclude each other, so a refusal that does not lead to the
        // login page must leave the menu standing.
        EXPECT_EQ(Shows(MainMenuScreens::MainMenu), !c.registration);
        EXPECT_NE(StoredPlayer(*app).find(R"("userId":"42")"), std::string::npos);  // never cleared
        StopGame();
    }
}

}  // namespace
