/*
 * Signs a test player in, drives the account menu, the profile list and the editable form through
 * the screen manager, and checks each outcome on screen, in the requests sent, in the preferences
 * and in the captured log. A typical test prepares a canned server reply, opens a screen, types
 * and taps, then polls until a pop-up or a screen appears. Screens read the live player records,
 * so a test changes those before it opens the screen. Taps on the same screen need a pause between
 * them, because the button lock swallows a second one. A few tests call the form rules, the row
 * builder and the reply reader directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/profile/AvatarUpload.h"
#include "account/profile/Morvane/ProfileManager.h"
#include "account/profile/PlayerProfileMenuHandller.h"
#include "account/profile/PlayerProfilleManager.h"
#include "account/profile/ProfileForms.h"
#include "account/profile/save_profile_name.h"
#include "account/profile/templates/ProfileFormTemplate.h"
#include "core/ui/MessageScript.h"
#include "core/ui/ScreenScript.h"
#include "core/util/Utility.h"
#include "engine/input/Input.h"
#include "engine/log/Logger.h"
#include "engine/store/CredentialStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

using Morvane::IdValue;
using Morvane::ProfileManager;

// The pop-up after an accepted rename is save_profile_name::kUpdated, so the "Done" in this reply
// is not what the player sees.
constexpr const char* kAccepted = R"({"status":true,"success":1,"message":"Done"})";

// The account menu and the profile screens of a signed-in player, reached through the screen manager
// and tapped as a finger would.
class ProfileScreensTest : public hometest::HomeTest {
protected:
    // Brings a screen up and returns its root node once it can be tapped. A screen that fails to
    // show is reported with EXPECT, since an ASSERT cannot be used in a function that returns a
    // value.
    engine::Node& Open(MainMenuScreens screen) {
        Menu().ShowScreen(screen);
        EXPECT_TRUE(RunUntil([&] { return Shows(screen); }));
        app->RunFrame();  // Start
        Wait(0.6);        // past any lock
        return ScreenNode(screen);
    }
    engine::Node& ScreenNode(MainMenuScreens screen) { return Menu().GetScreen(screen)->GetNode(); }
    // Clicks the button found for an event name and runs one frame. On a missing button the ASSERT
    // leaves this helper alone; the calling test carries on, so later failures may be consequences
    // of the first.
    void Tap(engine::Node& screen, const std::string& event) {
        engine::Button* button = Find(screen, event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
        app->RunFrame();
    }
    // Taps, then waits out the menu's button lock.
    void TapAndWait(engine::Node& screen, const std::string& event) {
        Tap(screen, event);
        Wait(0.6);
    }
    // Sets the field's text directly, with no key events. The path is relative to the screen's
    // node and must lead to a node that carries an InputField, as neither is checked here.
    void Type(engine::Node& screen, const std::string& path, const std::string& text) {
        screen.Find(path)->GetComponent<engine::InputField>()->SetText(text);
    }
    // Collects toasts from the captured log in the order they were logged. The marker "toast: " is
    // 7 characters long, so at + 7 is where the message itself starts; lines without the marker
    // are skipped.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        for (const auto& line : capture->Lines())
            if (auto at = line.find("toast: "); at != std::string::npos)
                toasts.push_back(line.substr(at + 7));
        return toasts;
    }
    std::string StoredPassword() {
        engine::Logger log;
        engine::Logger::Capture quiet(log);
        engine::CredentialStore credentials(dir.Path(), "file", log);
        return credentials.Get("PlayerPersonalDetails.password").value_or("<none>");
    }
    // Polls for the whole text, not a part of it, because replies arrive some frames after the
    // tap.
    bool PopUpSays(const std::string& text) {
        return RunUntil([&] { return PopUp() == text; });
    }
    // Dismisses the message through its default action. With no message open it just waits, so it
    // can be called either way.
    void CloseMessage() {
        if (MessageScript::instance) MessageScript::instance->ExecuteDefaultMethod();
        Wait(0.6);
    }
    // Walks through every request and lets later matches overwrite earlier ones. If nothing
    // matched, the result is a default request with an empty body, so checks that look for text in
    // it fail.
    testing_support::HttpRequestSeen LastSent(const std::string& path) const {
        testing_support::HttpRequestSeen last;
        for (const auto& r : server.Requests())
            if (r.target == path) last = r;
        return last;
    }
    // The fallback keeps a missing key distinguishable from a key that holds an empty string.
    std::string Stored(const std::string& key) { return app->Prefs().GetString(key, "<absent>"); }
    // Press and release are queued in separate frames, so the key is up again before a test
    // presses it a second time.
    void BackKey() {
        app->GetInput().QueueKeyDown("back");
        app->RunFrame();
        app->GetInput().QueueKeyUp("back");
        app->RunFrame();
    }
};

TEST_F(ProfileScreensTest, AccountMenuRoutesOpenTheirScreensAndBackGoesHome) {
    StartSignedIn();
    const std::pair<const char*, MainMenuScreens> routes[] = {
        {"profile", MainMenuScreens::Profile},
        {"kyc", MainMenuScreens::KYC},
        {"transactions", MainMenuScreens::TransactionHistory},
        {"support", MainMenuScreens::Support},
        {"referRecord", MainMenuScreens::RefferRecord}};
    // The account menu is opened afresh on each pass, because the route taken before has left it.
    for (const auto& [event, screen] : routes) {
        engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
        // The static instance must be the handler on the menu now shown, not one left over from
        // the previous pass.
        ASSERT_EQ(PlayerProfileMenuHandller::instance, menu.GetComponent<PlayerProfileMenuHandller>());
        Tap(menu, event);
        EXPECT_TRUE(RunUntil([&] { return Shows(screen); })) << event;
        // Leaving the menu must clear the static pointer, or other code could reach a handler
        // whose screen is gone.
        EXPECT_EQ(PlayerProfileMenuHandller::instance, nullptr) << event;
        Wait(0.6);
    }
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    Tap(menu, "back");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

// Both taps use Tap without a wait, so the second falls inside the button lock. The pop-up still
// being open shows that the tap on its back button was dropped.
TEST_F(ProfileScreensTest, SecondTapWithinTheLockDoesNothing) {
    StartSignedIn();
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    Tap(menu, "changePassword");
    Tap(menu, "changePasswordBack");
    EXPECT_TRUE(menu.Find("ChangePasswordPopUp")->ActiveSelf());
    EXPECT_TRUE(capture->Contains("Button is lock"));
}

// The back key works from the inside out: the first press closes the pop-up and stays on the
// account menu, the second leaves the menu.
TEST_F(ProfileScreensTest, BackKeyClosesThePasswordPopUpFirstThenGoesHome) {
    StartSignedIn();
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    engine::Node& popUp = *menu.Find("ChangePasswordPopUp");
    EXPECT_FALSE(popUp.ActiveSelf());
    TapAndWait(menu, "changePassword");
    ASSERT_TRUE(popUp.ActiveSelf());
    // Text is typed so that the check after closing can tell an emptied field from one that was
    // never filled.
    Type(menu, "ChangePasswordPopUp/Bg/OldPassword", "typed");
    BackKey();
    Wait(0.6);
    EXPECT_FALSE(popUp.ActiveSelf());
    EXPECT_EQ(menu.Find("ChangePasswordPopUp/Bg/OldPassword")->GetComponent<engine::InputField>()->GetText(),
              "");
    EXPECT_TRUE(Shows(MainMenuScreens::PlayerProfileMenu));
    BackKey();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
}

TEST_F(ProfileScreensTest, SocialLoginsCannotChangeThePassword) {
    StartSignedIn();
    // Changed in the live record after signing in and before the tap, since the handler decides by
    // login type whether the pop-up may open.
    Game().GetPlayerPersonalDetails().loginType = LoginType::google;
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    Tap(menu, "changePassword");
    EXPECT_TRUE(PopUpSays(PlayerProfileMenuHandller::kSocialLogin));
    EXPECT_FALSE(menu.Find("ChangePasswordPopUp")->ActiveSelf());
}

TEST_F(ProfileScreensTest, PasswordChecksToastInOrderAndSendNothing) {
    // This entry breaks all three rules: the old password has 2 characters, the new one has 1, and
    // the confirmation differs. The message about the old password shows which check comes first.
    EXPECT_EQ(ProfileForms::ChangePasswordRefusal("ab", "x", "y"),
              "Old password must contains atleast 3 characters");
    // New password and confirmation agree here, so their length of 2 is the sole reason for
    // refusal.
    EXPECT_EQ(ProfileForms::ChangePasswordRefusal("abc", "xy", "xy"),
              "New password must contains atleast 3 characters");
    EXPECT_EQ(ProfileForms::ChangePasswordRefusal("abc", "xyz", "xyw"),
              "Old and new password does not matched.");
    // No refusal is nullopt. Three characters are enough, and the comparison is between the new
    // password and its confirmation: the old "abc" differs from "xyz" and that is accepted.
    EXPECT_EQ(ProfileForms::ChangePasswordRefusal("abc", "xyz", "xyz"), std::nullopt);

    StartSignedIn();
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    TapAndWait(menu, "changePassword");
    const std::vector<std::array<const char*, 3>> entries = {
        {"ab", "", ""}, {"1234", "xy", "xy"}, {"1234", "xyz", "xyw"}};
    // Each entry is submitted after the lock has run out; with a plain Tap the second and third
    // submissions would be swallowed and their toasts missing.
    for (const auto& [oldPassword, newPassword, confirm] : entries) {
        Type(menu, "ChangePasswordPopUp/Bg/OldPassword", oldPassword);
        Type(menu, "ChangePasswordPopUp/Bg/NewPassword", newPassword);
        Type(menu, "ChangePasswordPopUp/Bg/ConfirmPassword", confirm);
        TapAndWait(menu, "submitChangePassword");
    }
    // Comparing the whole list also proves that a bad entry gives one toast and not several, and
    // that opening the screen gave none.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Old password must contains atleast 3 characters",
                                                  "New password must contains atleast 3 characters",
                                                  "Old and new password does not matched."}));
    EXPECT_EQ(Sent("/changePassword"), 0u);
}

TEST_F(ProfileScreensTest, RefusedPasswordKeepsThePopUpAndTheOldPassword) {
    StartSignedIn();
    Reply("/changePassword", R"({"status":false,"success":0,"message":"Old password is incorrect"})");
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    TapAndWait(menu, "changePassword");
    Type(menu, "ChangePasswordPopUp/Bg/OldPassword", "wrong");
    Type(menu, "ChangePasswordPopUp/Bg/NewPassword", "newpass");
    Type(menu, "ChangePasswordPopUp/Bg/ConfirmPassword", "newpass");
    Tap(menu, "submitChangePassword");
    // The request may be answered before this line runs, so either sign will do: the loading
    // screen is still up, or the server has already seen the request.
    EXPECT_TRUE(Shows(MainMenuScreens::LoadingScreen) || Sent("/changePassword") == 1);
    EXPECT_TRUE(PopUpSays("Old password is incorrect"));
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    EXPECT_TRUE(menu.Find("ChangePasswordPopUp")->ActiveSelf());
    // "1234" is the password the signed-in player starts with; a refusal must not replace it with
    // the one just typed.
    EXPECT_EQ(StoredPassword(), "1234");
    EXPECT_FALSE(capture->Contains("newpass"));
}

TEST_F(ProfileScreensTest, AcceptedPasswordIsStoredAtOnceAndTheFieldsEmptied) {
    StartSignedIn();
    Reply("/changePassword", R"({"status":true,"success":1,"message":"Password changed successfully"})");
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    TapAndWait(menu, "changePassword");
    Type(menu, "ChangePasswordPopUp/Bg/OldPassword", "1234");
    Type(menu, "ChangePasswordPopUp/Bg/NewPassword", "newpass");
    Type(menu, "ChangePasswordPopUp/Bg/ConfirmPassword", "newpass");
    Tap(menu, "submitChangePassword");
    EXPECT_TRUE(PopUpSays("Password changed successfully"));
    // Read from the credential store as soon as the success message shows, with no further step by
    // the player.
    EXPECT_EQ(StoredPassword(), "newpass");
    EXPECT_FALSE(menu.Find("ChangePasswordPopUp")->ActiveSelf());
    for (const char* field : {"OldPassword", "NewPassword", "ConfirmPassword"})
        EXPECT_EQ(menu.Find(std::string("ChangePasswordPopUp/Bg/") + field)
                      ->GetComponent<engine::InputField>()
                      ->GetText(),
                  "")
            << field;
    // The new password belongs in the credential store alone, so the player record in the
    // preferences must not contain it.
    EXPECT_EQ(Stored("PlayerPersonalDetails").find("newpass"), std::string::npos);
    EXPECT_FALSE(capture->Contains("newpass"));
}

// Answers the same question twice in one session. "No" comes first because "Yes" wipes the record
// that the first half still has to check.
TEST_F(ProfileScreensTest, LogoutNoKeepsThePlayerAndYesWipesEverything) {
    StartSignedIn();
    engine::Node& menu = Open(MainMenuScreens::PlayerProfileMenu);
    Tap(menu, "logout");
    ASSERT_TRUE(PopUpSays(PlayerProfileMenuHandller::kLogoutQuestion));
    MessageScript::instance->OnClickOnNo();
    // Without this pause the second tap on logout would fall inside the button lock and no
    // question would appear.
    Wait(0.6);
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userId, "42");
    EXPECT_TRUE(Shows(MainMenuScreens::PlayerProfileMenu));
    Tap(menu, "logout");
    ASSERT_TRUE(PopUpSays(PlayerProfileMenuHandller::kLogoutQuestion));
    MessageScript::instance->OnClickOnYes();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    EXPECT_TRUE(Game().GetPlayerPersonalDetails().userId.empty());
    EXPECT_FALSE(app->Prefs().HasKey("PlayerPersonalDetails"));
    // Clearing the preferences is not enough: the password is kept in a separate store and must go
    // too.
    EXPECT_EQ(StoredPassword(), "<none>");
}

TEST_F(ProfileScreensTest, InfoListShowsTheRowsOfThePlayer) {
    StartSignedIn();
    PlayerPersonalDetails& player = Game().GetPlayerPersonalDetails();
    // Set before the screen opens, because the rows are built from the record at that time. Total
    // games is derived from these two: 3 wins and 2 losses give "5".
    player.totalWin = 3;
    player.totalLoss = 2;
    player.mainWallet = "150";
    player.referralCode = "ASHA42";
    engine::Node& screen = Open(MainMenuScreens::Profile);
    auto* profile = screen.GetComponent<ProfileManager>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->balance->GetText(), "150Rs");
    EXPECT_EQ(profile->Username->GetText(), "Asha");
    EXPECT_EQ(profile->Username2->GetText(), "Asha");
    EXPECT_EQ(profile->mobile_no->GetText(), "9876543210");
    const auto& rows = profile->profileElementData;
    ASSERT_EQ(rows.size(), 10u);
    // The expected level comes from the same calculation as the row, so the test follows any
    // change of the level rules. Element 0 is the level itself.
    const std::string level =
        ProfileManager::FloatText(Utility::GetUserLevel(Game().GetPlayerProgressData(), app->Log())[0]);
    // The referral rows (8 and 10) follow the earnings summary, fetched in the background.
    const std::vector<std::pair<size_t, IdValue>> expected = {
        {0, {"Player ID", "42"}},    {1, {"Level ", level}},
        {2, {"Total Games ", "5"}},  {3, {"Total Wins ", "3"}},
        {4, {"Total Lose ", "2"}},   {5, {"Current Balance ", "150"}},
        {6, {"Total earning ", ""}}, {8, {"My Referral Code", "ASHA42"}}};
    // Rows at index 7 and 9 are left out of the table because their values depend on a background
    // reply that may or may not have arrived yet.
    for (const auto& [index, row] : expected) EXPECT_EQ(rows[index], row) << index;
    app->RunFrame();
    const auto& shown = profile->Container->Children();
    ASSERT_EQ(shown.size(), rows.size());
    // Row nodes are numbered from one while the data is indexed from zero, so rows[2] is shown by
    // "Row3".
    EXPECT_EQ(shown[2]->Name(), "Row3");
    EXPECT_EQ(shown[2]->Find("ID")->GetComponent<engine::Text>()->GetText(), "Total Games ");
    EXPECT_EQ(shown[2]->Find("value")->GetComponent<engine::Text>()->GetText(), "5");
}

// Calls the row builder directly with empty records, so no background fetch can change the two
// earnings values during the test.
TEST(ProfileRowsTest, ReferralRowsShowTheEarningsSummaryAsItStands) {
    engine::Logger log;
    const PlayerPersonalDetails player;
    const PlayerProgressData progress;
    GlobalGameManager::total_ref_earning = 12.5f;
    GlobalGameManager::total_referal_count = 4;
    auto rows = ProfileManager::Rows(player, progress, log);
    EXPECT_EQ(rows[7], (IdValue{"Total Referral earning ", "12.5"}));
    EXPECT_EQ(rows[9], (IdValue{"Total Referral Count ", "4"}));
    // An earnings value that is not set shows as an empty string, which keeps "not known" apart
    // from "0".
    GlobalGameManager::total_ref_earning.reset();
    rows = ProfileManager::Rows(player, progress, log);
    EXPECT_EQ(rows[7].value, "");
    // These are static and outlive the test, so they are set to zero for the tests that run after
    // it in the same process.
    GlobalGameManager::total_ref_earning = 0.0f;
    GlobalGameManager::total_referal_count = 0;
}

TEST_F(ProfileScreensTest, FloatsShowInTheirShortestForm) {
    EXPECT_EQ(ProfileManager::FloatText(2.0f), "2");
    EXPECT_EQ(ProfileManager::FloatText(1.5f), "1.5");
    // 0.1f has no exact binary value; the text must be the shortest that stands for it, not a long
    // run of digits.
    EXPECT_EQ(ProfileManager::FloatText(0.1f), "0.1");
}

TEST_F(ProfileScreensTest, ProfileBackGoesToTheAccountMenuAndCloseGoesHome) {
    StartSignedIn();
    Tap(Open(MainMenuScreens::Profile), "back");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PlayerProfileMenu); }));
    Wait(0.6);
    Tap(Open(MainMenuScreens::Profile), "close");
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    Wait(0.6);
    Open(MainMenuScreens::Profile);
    // The back key must take the same way as the back button, to the account menu, and not the way
    // of the close button.
    BackKey();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::PlayerProfileMenu); }));
}

TEST_F(ProfileScreensTest, RenameTakesTheNameOnlyWhenTheServerDoes) {
    StartSignedIn();
    engine::Node& screen = Open(MainMenuScreens::Profile);
    auto* rename = screen.GetComponentInChildren<save_profile_name>();
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->name_txt->GetText(), "Asha");

    rename->name_txt->SetText("");
    // An empty name is refused on the spot. The request count at the end of the test confirms that
    // nothing was sent for it.
    rename->Save_name_btn();
    EXPECT_TRUE(PopUpSays("Please Enter A Valid Name"));
    CloseMessage();

    struct Case {
        const char* reply;
        const char* shown;
        const char* nameAfter;
    };
    // The accepted reply stands last because it changes the name; the two refusals before it both
    // expect "Asha" to be unchanged.
    const Case cases[] = {
        {R"({"status":false,"success":0,"message":"Name must not be longer than 64 characters"})",
         "Name must not be longer than 64 characters", "Asha"},
        {"not json", "Something went wrong", "Asha"},
        {kAccepted, save_profile_name::kUpdated, "Ravi"}};
    for (const Case& c : cases) {
        Reply("/updateName", c.reply);
        rename->name_txt->SetText("Ravi");
        rename->Save_name_btn();
        rename->Save_name_btn();  // a second tap while the first is out sends nothing
        EXPECT_TRUE(PopUpSays(c.shown)) << c.reply;
        // Record and header are checked together, so a refused name cannot linger on screen while
        // the record keeps the old one.
        EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, c.nameAfter);
        EXPECT_EQ(screen.Find("Header/Username")->GetComponent<engine::Text>()->GetText(), c.nameAfter);
        CloseMessage();
    }
    // Seven calls were made, one with an empty name and two for each of three cases, and three
    // requests went out.
    EXPECT_EQ(Sent("/updateName"), 3u);
    EXPECT_NE(Stored("PlayerPersonalDetails").find(R"("userName":"Ravi")"), std::string::npos);
    const auto last = LastSent("/updateName");
    EXPECT_EQ(last.body, "user_id=42&name=Ravi");
    EXPECT_FALSE(last.Header("x-access-token").empty());
}

TEST_F(ProfileScreensTest, AvatarPickUploadsItsPngAndStoresTheServedAddress) {
    StartSignedIn();
    Reply("/updateimage", R"({"msg":"file saved successfully","data":"http://pictures.test/u42.png"})");
    engine::Node& screen = Open(MainMenuScreens::Profile);
    TapAndWait(screen, "changePhoto");
    ASSERT_TRUE(screen.Find("AvatarsPopUP")->ActiveSelf());
    Tap(screen, "avatar_raja");
    // The pop-up, the progress record and the header picture change straight after the tap; the
    // address alone has to wait for the server.
    EXPECT_FALSE(screen.Find("AvatarsPopUP")->ActiveSelf());
    EXPECT_EQ(Game().GetPlayerProgressData().profilePicture, "raja");
    EXPECT_EQ(screen.Find("Header/ProfileImage")->GetComponent<engine::Image>()->Sprite().path,
              "user_icon/raja");
    ASSERT_TRUE(RunUntil(
        [&] { return Game().GetPlayerPersonalDetails().imageUrl == "http://pictures.test/u42.png"; }));
    EXPECT_NE(Stored("PlayerPersonalDetails").find("http://pictures.test/u42.png"), std::string::npos);
    EXPECT_EQ(Sent("/updateimage"), 1u);
    const auto upload = LastSent("/updateimage");
    // In a multipart body a blank line parts the headers from the content, so this string also
    // proves that the file data starts with the PNG signature. The escape \x89 ends before the P,
    // which is not a hex digit.
    EXPECT_NE(
        upload.body.find("name=\"file\"; filename=\"file.png\"\r\nContent-Type: image/png\r\n\r\n\x89PNG"),
        std::string::npos);
    EXPECT_NE(upload.body.find("name=\"userid\"\r\n\r\n42\r\n"), std::string::npos);
}

TEST_F(ProfileScreensTest, OnlyTheSavedReplyChangesThePictureAddress) {
    StartSignedIn();
    Game().GetPlayerPersonalDetails().imageUrl = "old";
    // None of these may count as saved: a refusal, an empty body, JSON that is not an object, and
    // a message that differs from the expected one by a single "!". The comparison is exact.
    for (const char* reply : {R"({"msg":"Only PNG pictures are accepted","data":""})", "", "[1]",
                              R"({"msg":"file saved successfully!","data":"x"})"})
        EXPECT_EQ(AvatarUpload::OnReply(reply), std::nullopt) << reply;
    EXPECT_EQ(Game().GetPlayerPersonalDetails().imageUrl, "old");
    EXPECT_EQ(AvatarUpload::OnReply(R"({"msg":"file saved successfully","data":"new"})"), "new");
}

// The editable form, in place of the list on the same screen id.
class ProfileFormTest : public ProfileScreensTest {
protected:
    // Swaps the form into the Profile slot before that screen is shown, so the normal way of
    // opening it reaches the form. Call it after StartSignedIn and once per test.
    engine::Node& OpenForm() {
        Menu().screens[static_cast<int>(MainMenuScreens::Profile)] = ProfileFormTemplate::Make();
        return Open(MainMenuScreens::Profile);
    }
};

TEST_F(ProfileFormTest, ShowsTheRecordAndFillsTheLevelBarOverOneSecond) {
    StartSignedIn();
    PlayerProgressData& progress = Game().GetPlayerProgressData();
    // Count returns a reference, so this writes into the live record. It has to happen before the
    // form opens and reads its numbers.
    progress.Count(GameMode::ONLINE, MatchCounters::ClassicWin) = 7;
    engine::Node& screen = OpenForm();
    auto* form = screen.GetComponent<PlayerProfilleManager>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->userNameFiled->GetText(), "Asha");
    EXPECT_EQ(form->emailidField->GetText(), "asha@example.in");
    EXPECT_EQ(form->mobileNo->GetText(), "9876543210");
    EXPECT_EQ(form->coinText->GetText(), "100");
    EXPECT_EQ(form->winAmountText->GetText(), "50.5");
    EXPECT_EQ(form->referCodeText->GetText(), "ASHA42");
    EXPECT_EQ(form->winMatchesText->GetText(),
              std::to_string(Utility::GetTotalWinMatches(progress.winMatches)));
    // The calculation gives two values: element 0 is the level, shown as a whole number, and
    // element 1 is the fraction the bar fills up to.
    const auto level = Utility::GetUserLevel(progress, app->Log());
    EXPECT_EQ(form->levelText->GetText(), std::to_string(static_cast<int>(level[0])));
    // A little over the one second of the animation, so the bar has reached its final value and
    // can be compared with it.
    Wait(1.1);
    EXPECT_FLOAT_EQ(form->levelBar->FillAmount(), level[1]);
}

TEST_F(ProfileFormTest, RefusalsToastAndAnAcceptedUpdateStoresAndUploadsTheProgress) {
    // The rules without any screen: an empty name, an address without "@", and a number of 5
    // digits each give their own message.
    EXPECT_EQ(ProfileForms::ProfileRefusal("", "a@b.com", "9876543210"), "Please enter valid username");
    EXPECT_EQ(ProfileForms::ProfileRefusal("Asha", "nope", "9876543210"), "Please enter valid emailId");
    EXPECT_EQ(ProfileForms::ProfileRefusal("Asha", "asha@example.in", "98765"),
              "Please enter valid mobile number");

    StartSignedIn();
    engine::Node& screen = OpenForm();
    Type(screen, "Fields/UserName", "");
    TapAndWait(screen, "updateProfile");
    EXPECT_EQ(Toasts().back(), "Please enter valid username");
    EXPECT_EQ(Sent("/updateProfile"), 0u);

    Reply("/updateProfile", R"({"status":false,"success":0,"message":"Mobile already exist"})");
    Type(screen, "Fields/UserName", "Ravi");
    Type(screen, "Fields/MobileNo", "9000000001");
    Tap(screen, "updateProfile");
    EXPECT_TRUE(PopUpSays("Mobile already exist"));
    // The name typed into the form must stay out of the record until the server takes it.
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Asha");
    CloseMessage();

    Reply("/updateProfile", R"({"status":true,"success":1,"message":"Profile updated successfully"})");
    TapAndWait(screen, "changePhoto");
    Tap(screen, "avatar_girl");
    // The avatar tap starts the button lock as well, and the update button would ignore a tap
    // inside it.
    Wait(0.6);
    Tap(screen, "updateProfile");
    EXPECT_TRUE(PopUpSays("Profile updated successfully"));
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Ravi");
    EXPECT_EQ(Game().GetPlayerPersonalDetails().mobileNo, "9000000001");
    EXPECT_NE(Stored("PlayerPersonalDetails").find(R"("userName":"Ravi")"), std::string::npos);
    // The progress goes out as a request of its own, which may reach the server after the success
    // message is already on screen.
    ASSERT_TRUE(RunUntil([&] { return Sent("/updateplayerProgress") >= 1; }));
    EXPECT_NE(Stored("PlayerProgressData").find(R"("profilePicture":"girl")"), std::string::npos);
    const std::string sent = LastSent("/updateProfile").body;
    EXPECT_NE(sent.find(R"("country_name":"India")"), std::string::npos);
    // On this form a chosen avatar travels as a name within the progress; unlike on the list
    // screen, no picture is uploaded.
    EXPECT_EQ(Sent("/updateimage"), 0u);
}

}  // namespace
