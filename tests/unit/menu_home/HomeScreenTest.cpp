/*
 * Checks the home screen from the outside: a test starts signed in or as a guest, taps buttons by
 * event name, and looks at the resulting screen, match details, stored data or log. Taps take the
 * half-second button lock, so the tests wait 0.6 s before a tap that must count. Launches act in
 * two stages, some choices at once and the rest after a tenth of a second, which is why several
 * checks come both before and after a short wait. One plain test at the end reads social link
 * replies without a running game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/anim/TweenManager.h"
#include "engine/store/CredentialStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/home/SocialLinkReply.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

using hometest::HomeTest;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Counts the stored preferences through a separate read-only connection, so it sees what is in the
// database file, not what the app holds in memory. A missing file or table gives -1, which keeps a
// failed read from passing as an empty store.
int StoredKeyCount(const std::string& dataDir) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2((dataDir + "/prefs.sqlite3").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            count = sqlite3_column_int(query, 0);
        // Finalizing a null statement does nothing, so this also covers a failed prepare.
        sqlite3_finalize(query);
    }
    // Runs even when opening failed, because SQLite normally hands out a connection then too and
    // it must be released.
    sqlite3_close(db);
    return count;
}

TEST_F(HomeTest, ShowsNameBothWalletsWithTheRupeeSignAndEmail) {
    StartSignedIn();
    // The balance shown is the sum of both wallets in the login reply, 100 + 50.5.
    EXPECT_EQ(Home().currentBalanceText->GetText(), "₹ 150.5");
    EXPECT_EQ(Home().EmailText->GetText(), "asha@example.in");
    EXPECT_EQ(Home().userNameText->GetText(), "Asha");
    EXPECT_EQ(Home().userImage->Sprite(), GlobalGameManager::userProfileSprite);
}

TEST_F(HomeTest, GuestWalletsOfZerosReadAsZero) {
    StartAsGuest();
    EXPECT_EQ(Home().currentBalanceText->GetText(), "₹ 0");
    EXPECT_EQ(Home().userNameText->GetText(), "Guest");
}

// Online launches write the room kind at once and, 0.1 s later, the player count (stored), the mode and
// the set-up screen.
TEST_F(HomeTest, OnlineLaunchesWriteChoicesAtOnceAndOpenTheSetUpAfterATenthOfASecond) {
    struct Case {
        const char* event;
        bool fourPlayers;
        bool timed;
    };
    StartSignedIn();
    GlobalGameManager& game = Game();
    for (const Case& c :
         {Case{"online4", true, false}, Case{"online2", false, false}, Case{"timer_game2", false, true}}) {
        SCOPED_TRACE(c.event);
        // The previous row ended on the set-up screen, so the home screen is opened again for its
        // buttons to be found.
        Menu().ShowScreen(MainMenuScreens::MainMenu);
        ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance && !Menu().ISButtonLock(); }));
        Wait(0.6);
        Press(c.event);
        EXPECT_EQ(game.ludoGameName, c.event);
        EXPECT_EQ(game.noplayer, c.fourPlayers);
        // The timed launch also plays "Classic"; the separate timer flag is what sets it apart.
        EXPECT_EQ(game.ludo_gameMode, "Classic");
        EXPECT_EQ(game.istimer_game, c.timed);  // the launch task sets it before its wait
        const std::string storedBefore = StoredMatch();
        // Halfway through the delay: the stored match must be unchanged and the set-up screen
        // still closed.
        Wait(0.05);
        EXPECT_EQ(StoredMatch(), storedBefore);
        EXPECT_FALSE(Shows(MainMenuScreens::ColorSelection));
        // 0.05 + 0.1 = 0.15 s since the tap, past the tenth of a second. One more frame lets the
        // screen swap finish.
        Wait(0.1);
        app->RunFrame();
        EXPECT_TRUE(Has(StoredMatch(), c.fourPlayers ? R"("numberOfPlayers":4)" : R"("numberOfPlayers":2)"))
            << StoredMatch();
        EXPECT_EQ(game.GetMatchDetails().gameMode, GameMode::ONLINE);
        EXPECT_FALSE(game.GetMatchDetails().isQuickMode);
        EXPECT_TRUE(Shows(MainMenuScreens::ColorSelection));
    }
}

TEST_F(HomeTest, GuestOnlineLaunchAsksForALoginAfterTheDelayAndOpensNothing) {
    StartAsGuest();
    Press("online2");
    // The room choices are written before the login check, so a guest's tap changes them too.
    EXPECT_EQ(Game().ludoGameName, "online2");
    EXPECT_FALSE(Game().noplayer);
    app->RunFrame();
    EXPECT_EQ(PopUp(), "");
    Wait(0.15);
    EXPECT_EQ(PopUp(), "Please login to continue.");
    // The player count is set even though the launch is refused; only the set-up screen is
    // withheld.
    EXPECT_EQ(Game().GetMatchDetails().numberOfPlayers, 2);
    app->RunFrames(3);
    EXPECT_FALSE(Shows(MainMenuScreens::ColorSelection));
}

// Which screen each launch or screen event opens, for a guest and for a signed-in player; "" is the
// login pop-up.
TEST_F(HomeTest, EventsOpenTheirScreensAndAskGuestsToLogInWhereNeeded) {
    // Mode is the game mode expected after the event. OFFLINE also stands for events that leave it
    // alone, since each row starts from OFFLINE.
    struct Case {
        const char* event;
        MainMenuScreens signedIn;
        bool guestAllowed;
        GameMode mode;
    };
    const Case cases[] = {
        {"offline", MainMenuScreens::OfflineColorSelection, true, GameMode::OFFLINE},
        {"localplayer", MainMenuScreens::LocalPlayerSelection, false, GameMode::LOCAL_PLAYER},
        {"tournament", MainMenuScreens::Tournament, false, GameMode::TOURNAMENT},
        {"quick_play", MainMenuScreens::ColorSelection, false, GameMode::ONLINE},
        {"play_with_friends4", MainMenuScreens::ColorSelection, false, GameMode::PlAY_WITH_FRIENDS},
        {"profile", MainMenuScreens::Profile, false, GameMode::OFFLINE},
        {"payout_add", MainMenuScreens::PayoutManagement, false, GameMode::OFFLINE},
        {"history", MainMenuScreens::History, true, GameMode::OFFLINE},
        {"settings", MainMenuScreens::Settings, true, GameMode::OFFLINE},
        {"LudoMenu", MainMenuScreens::LudoMenu, true, GameMode::OFFLINE},
    };
    for (bool signedIn : {false, true}) {
        // Ending the guest's game first matters because its closing writes would otherwise land on
        // top of the player that StartSignedIn stores.
        StopGame();  // the guest's game stores its records as it ends
        if (signedIn) StartSignedIn();
        else StartAsGuest();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.event) + (signedIn ? " signed in" : " guest"));
            Menu().ShowScreen(MainMenuScreens::MainMenu);
            ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
            // A login pop-up left from the previous row would satisfy this row's check on its own.
            if (MessageScript::instance) Menu().DestroyScreen(MainMenuScreens::Message);
            Wait(0.6);
            // Clears the mode the previous row chose, so that it cannot pass for this row's
            // result.
            Game().GetMatchDetails().gameMode = GameMode::OFFLINE;
            Home().OnClickOnButton(c.event);  // some sit in the closed side menu
            // Longer than the tenth of a second a launch waits, so delayed screens and pop-ups are
            // up by now.
            Wait(0.6);
            if (signedIn || c.guestAllowed) {
                EXPECT_TRUE(Shows(c.signedIn));
                EXPECT_EQ(Game().GetMatchDetails().gameMode, c.mode);
            } else {
                EXPECT_FALSE(Shows(c.signedIn));
                EXPECT_EQ(PopUp(), "Please login to continue.");
            }
        }
    }
}

TEST_F(HomeTest, QuickPlayAndPayoutEventsSetTheirFlags) {
    StartSignedIn();
    Press("quick_play");
    EXPECT_TRUE(Game().GetMatchDetails().isQuickMode);
    // Quick play has left the home screen, so it must be opened again, with the lock run out,
    // before the payout button can be pressed.
    Wait(0.6);
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::instance != nullptr; }));
    Wait(0.6);
    Press("payout_add");
    EXPECT_TRUE(Game().Direct_wallet());
    EXPECT_TRUE(Game().isopenaddmoney);
}

TEST_F(HomeTest, SideMenuSlidesOpenAndShutAndASecondTapWithinTheLockIsIgnored) {
    StartSignedIn();
    MenuHandller& home = Home();
    engine::Node& menu = *home.SideMenuTransform.Get();
    engine::Node& panel = *home.LocalSlideMenu.Get();
    ASSERT_FALSE(menu.ActiveSelf());
    Press("SideMenu");
    EXPECT_TRUE(home.isSdemMenuOn);
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_TRUE(menu.GetComponent<engine::Image>()->Enabled());
    // Partway through the slide: the panel must be strictly between its closed position, index 0,
    // and its open one, index 1.
    Wait(0.15);
    EXPECT_GT(panel.LocalPosition().x, home.SdieMenuXPoses[0].x);
    EXPECT_LT(panel.LocalPosition().x, home.SdieMenuXPoses[1].x);
    home.OnClickOnButton("SideMenu");  // still within the lock
    EXPECT_TRUE(home.isSdemMenuOn);
    EXPECT_TRUE(capture->Contains("Button is lock"));
    // 0.35 s after the tap the panel must have arrived, and the ignored second tap must not have
    // turned it back.
    Wait(0.2);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, home.SdieMenuXPoses[1].x);

    // Brings the time since the first tap to 0.65 s, so the lock is over and this tap counts.
    Wait(0.3);
    Press("SideMenu");  // the strip beside the open panel
    EXPECT_FALSE(home.isSdemMenuOn);
    // Closing hides the menu node at once, but the panel still has to reach its closed position,
    // or the next opening would start from the wrong place. The last check makes sure the end of
    // the slide does not show the menu again.
    EXPECT_FALSE(menu.ActiveSelf());
    EXPECT_FALSE(menu.GetComponent<engine::Image>()->Enabled());
    Wait(0.35);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, home.SdieMenuXPoses[0].x);
    EXPECT_FALSE(menu.ActiveSelf());
}

TEST_F(HomeTest, LogoutOpensTheLoginPageAndLeavesNoKeyAndNoPassword) {
    StartSignedIn();
    // Shows that there is something to delete, so the zero after logout means something.
    ASSERT_GT(StoredKeyCount(dir.Path()), 0);
    // Press finds active buttons only, and logout sits in the side menu, which must be opened
    // first.
    Press("SideMenu");
    Wait(0.6);
    Press("logout");
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::Registration); }));
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Guest");
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userId, "");
    EXPECT_EQ(StoredKeyCount(dir.Path()), 0);
    // The password is kept in the credential store, which the key count does not cover.
    EXPECT_FALSE(app->Credentials().Get("PlayerPersonalDetails.password").has_value());
    // A game writes records as it ends; after a logout that must not bring any key back.
    StopGame();
    EXPECT_EQ(StoredKeyCount(dir.Path()), 0);
}

TEST_F(HomeTest, SpinOpensTheWheelOnlyWhenTheCountdownIsNotRunning) {
    StartSignedIn();
    Home().spinCountdownText->SetText("Next Spin 01:20:00");
    Press("spin");
    // Gives the wheel time to appear if it wrongly would, and lets the lock run out so that the
    // second tap is judged by the label alone.
    Wait(0.6);
    EXPECT_FALSE(Shows(MainMenuScreens::SpinWheel));
    Home().spinCountdownText->SetText("Spin is available");
    Press("spin");
    app->RunFrames(2);
    EXPECT_TRUE(Shows(MainMenuScreens::SpinWheel));
}

TEST_F(HomeTest, ShareOpensOneSheetWithTheReferralCode) {
    StartSignedIn();
    Press("SideMenu");
    Wait(0.6);
    Press("share");
    app->RunFrame();
    EXPECT_TRUE(app->Phone().ShareOpen());
    EXPECT_TRUE(capture->Contains("Use my referal code: ASHA42."));
    EXPECT_TRUE(capture->Contains("[Refer and Earn] Invite Friends"));
    Wait(0.6);  // the sheet stays until the app has the focus again
    // Drops the log of the first share, so a match below could come only from the second tap.
    capture->Clear();
    Press("share");
    EXPECT_FALSE(capture->Contains("share ["));
}

TEST_F(HomeTest, SocialButtonsOpenTheLinksOnceTheServerSentThem) {
    // The links are static and outlive a game, so ones fetched by an earlier test must be dropped
    // first.
    MenuHandller::social_link_.reset();
    Reply("/getsociallink", "not json");
    StartSignedIn();
    Home().whatsapp_btn();
    EXPECT_FALSE(capture->Contains("open url"));

    Reply(
        "/getsociallink",
        R"({"status":true,"result":{"facebook_url":"https://example.in/fb","youtube_url":"https://example.in/yt","instagram_url":"https://example.in/ig"}})");
    Menu().ShowScreen(MainMenuScreens::LudoMenu);  // a new home screen fetches them again
    ASSERT_TRUE(RunUntil([&] { return MenuHandller::social_link_.has_value(); }));
    // whatsapp_btn opens facebook_url and telegram_btn opens instagram_url.
    Home().whatsapp_btn();
    Home().telegram_btn();
    EXPECT_TRUE(capture->Contains("open url: https://example.in/fb"));
    EXPECT_TRUE(capture->Contains("open url: https://example.in/ig"));

    // A later refusal keeps the links already known.
    Reply("/getsociallink", R"({"status":false})");
    const size_t before = Sent("/getsociallink");
    Menu().ShowScreen(MainMenuScreens::MainMenu);
    ASSERT_TRUE(RunUntil([&] { return Sent("/getsociallink") == before + 1; }));
    // The count rises when the request arrives; these frames let the game handle the refusal
    // before the links are checked.
    app->RunFrames(3);
    ASSERT_TRUE(MenuHandller::social_link_.has_value());
    EXPECT_EQ(MenuHandller::social_link_->instagram_url, "https://example.in/ig");
}

TEST(SocialLinkReply, ReadsOnlyAcceptedReplies) {
    const auto links = SocialLinkReply::Read(
        R"({"status":true,"result":{"facebook_url":"f","youtube_url":"y","instagram_url":"i"}})");
    ASSERT_TRUE(links);
    EXPECT_EQ(links->facebook_url, "f");
    EXPECT_EQ(links->instagram_url, "i");
    // A link of the wrong type reads as empty and does not reject the reply, whereas a status that
    // is the text "true" instead of a boolean does, as does a missing result.
    EXPECT_EQ(SocialLinkReply::Read(R"({"status":true,"result":{"facebook_url":7}})")->facebook_url, "");
    for (const char* refused : {R"({"status":false,"result":{}})", R"({"status":"true","result":{}})",
                                R"({"status":true})", "[1]", "", "<html>"})
        EXPECT_FALSE(SocialLinkReply::Read(refused)) << refused;
}

}  // namespace
