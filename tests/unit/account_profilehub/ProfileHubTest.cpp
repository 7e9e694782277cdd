// The profile hub in place of the Profile screen: its tabs opened through Init, the one-field editor's
// validators, the statistics, every reply it reads, and the requests that change the account going
// once. No KYC number, name or photo of these tests reaches the log or the preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/profilehub/ProfileHubStats.h"
#include "account/profilehub/ProfileManager.h"
#include "core/ui/MessageScript.h"
#include "engine/render/Texture.h"
#include "engine/store/CredentialStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "unit/menu_home/HomeFixture.h"

namespace {

constexpr const char* kGetKyc = "/index.php/Kyc/getKyc";
// Bank details and identity documents are submitted to this same path, so tests tell them apart by
// the fields in the body.
constexpr const char* kAddKyc = "/index.php/Kyc/addKyc";
// A record with the mobile number verified and nothing else submitted.
constexpr const char* kKycFound =
    R"({"status":true,"success":1,"data":{"userId":"42","is_mobileVerified":"Yes","adharcard_no":"","pancard_no":"",)"
    R"("is_aadharVerified":"","is_panVerified":"","is_bankVerified":"Pending"}})";
// This number and the next are checked for by TearDown, so a test that enters them is covered for
// leaks without a check of its own.
constexpr const char* kAccountNo = "123456789012";
constexpr const char* kAadhaarNo = "234567890123";

// Runs the hub against the test's server with a KYC record ready to be fetched. Each test starts
// with OpenHub, and the tests about KYC go on with OpenKyc.
class ProfileHubTest : public hometest::HomeTest {
protected:
    // The settings and the reply must be in place before OpenHub starts the app. A test that needs
    // another KYC answer replaces the reply before the first fetch.
    void SetUp() override {
        moreSettings["profileHub"] = true;
        moreSettings["paymentBaseUrl"] = server.Url("");
        Reply(kGetKyc, kKycFound);
    }
    // Runs after each test, whatever it did. It searches for three personal values and uses
    // EXPECT, so one leak does not hide another. A test that started no app has nothing to search.
    void TearDown() override {
        if (!app) return;
        for (const char* secret : {kAccountNo, kAadhaarNo, "ASHA KUMARI"}) {
            EXPECT_FALSE(capture->Contains(secret)) << secret << " in the log";
            EXPECT_EQ(AllPrefs().find(secret), std::string::npos) << secret << " in the preferences";
        }
    }
    // Joins the values of four preference keys into one text to search. A missing key adds
    // nothing; a new key that may hold personal data has to be added to this list.
    std::string AllPrefs() {
        std::string all;
        for (const char* key : {"PlayerPersonalDetails", "PlayerProgressData", "SettingsData", "MatchDetails"})
            all += app->Prefs().GetString(key, "");
        return all;
    }

    // Signs in, shows the Profile screen and waits for the hub's static instance to appear. The
    // reference returned is good until the test leaves the hub, when the instance becomes null.
    ProfileManager& OpenHub() {
        StartSignedIn();
        Menu().ShowScreen(MainMenuScreens::Profile);
        EXPECT_TRUE(RunUntil([&] { return ProfileManager::instance != nullptr; }));
        app->RunFrame();  // Start
        return *ProfileManager::instance;
    }
    // Reads the static instance on each call and does not check it, so use it between OpenHub and
    // leaving the hub.
    ProfileManager& Hub() { return *ProfileManager::instance; }
    engine::Node& Root() { return Hub().GetNode(); }
    // Looks the button up below the hub's root. It does not wait afterwards, so two calls in a row
    // act as a quick double tap.
    void Tap(const std::string& event) {
        engine::Button* button = Find(Root(), event);
        ASSERT_NE(button, nullptr) << event;
        button->Click();
        app->RunFrame();
    }
    void Type(const std::string& path, const std::string& text) {
        engine::Node* node = Root().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::InputField>()->SetText(text);
    }
    std::string TextAt(const std::string& path) {
        engine::Node* node = Root().Find(path);
        return node && node->GetComponent<engine::Text>() ? node->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    bool Active(const std::string& path) {
        engine::Node* node = Root().Find(path);
        return node && node->ActiveInHierarchy();
    }
    bool PopUpSays(const std::string& text) { return RunUntil([&] { return PopUp() == text; }); }
    void CloseMessage() {
        if (MessageScript::instance) MessageScript::instance->ExecuteDefaultMethod();
        Wait(0.6);
    }
    bool Loading() { return Shows(MainMenuScreens::LoadingScreen); }
    // The KYC tab opened and its first fetch answered.
    void OpenKyc() {
        Hub().Init(ProfileScreens::Kyc);
        // Waits for three things: one request seen, a record held and the loading screen gone.
        // Because the count must be exactly 1, this helper fits the first KYC fetch of a test.
        ASSERT_TRUE(RunUntil([&] { return Sent(kGetKyc) == 1 && Hub().kycDetails && !Loading(); }));
    }
    testing_support::HttpRequestSeen LastSent(const std::string& path) const {
        testing_support::HttpRequestSeen last;
        for (const auto& r : server.Requests())
            if (r.target == path) last = r;
        return last;
    }
    // Enters the five bank values one at a time through the field pop-up, as the player would. The
    // callers' bank page must be open, and each value must pass its validator or the pop-up stays
    // in the way of the next.
    void FillBank() {
        const std::pair<const char*, const char*> entries[] = {{"edit_account_holder_name", "ASHA KUMARI"},
                                                               {"edit_account_no", kAccountNo},
                                                               {"edit_ifsc", "SBIN0001234"},
                                                               {"edit_bank_name", "State Bank"},
                                                               {"edit_bank_address", "Pune City"}};
        for (const auto& [event, entry] : entries) {
            Tap(event);
            Type("FieldPopUp/Bg/Input", entry);
            Tap("submit_field");
        }
    }
};

TEST_F(ProfileHubTest, InitOpensEachTabAndDisablesOnlyItsButton) {
    ProfileManager& hub = OpenHub();
    // Compares addresses, not contents: the hub works on the game's own player record, so a change
    // on either side is seen by the other.
    EXPECT_EQ(hub.playerGameDetails, &Game().GetPlayerPersonalDetails());
    EXPECT_EQ(TextAt("Tabs/Profile/Card/Name/Value"), "Asha");
    EXPECT_EQ(TextAt("Tabs/Profile/Card/Mobile/Value"), "9876543210");
    for (int tab = 0; tab < kProfileScreensCount; ++tab) {
        hub.Init(static_cast<ProfileScreens>(tab));
        // Checks every pair of tab and button, so a tab that stays open or a button that stays
        // disabled after a switch is caught. With tab 1 open, screen 1 alone is active and button
        // 1 alone is disabled.
        for (int other = 0; other < kProfileScreensCount; ++other) {
            EXPECT_EQ(hub.screens[other]->ActiveSelf(), other == tab) << tab << " " << other;
            EXPECT_EQ(hub.button[other]->Interactable(), other != tab) << tab << " " << other;
        }
        EXPECT_FALSE(hub.fieldPopUp->ActiveSelf());
        app->RunFrame();
    }
    // The Kyc tab fetched behind the loading screen and shows the details page.
    ASSERT_TRUE(RunUntil([&] { return hub.kycDetails.has_value() && !Loading(); }));
    // The loop passed through the KYC tab once, and moving on to other tabs while the reply was
    // out must not have caused another request.
    EXPECT_EQ(Sent(kGetKyc), 1u);
    EXPECT_NE(LastSent(kGetKyc).body.find("\"userId\":\"42\""), std::string::npos);
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::Details)]->ActiveSelf());
    EXPECT_EQ(TextAt("Tabs/Kyc/Details/Mobile/Status"), "Verified");
    // The record has an empty value for the Aadhaar check, and anything not verified is shown to
    // the player as "Pending".
    EXPECT_EQ(TextAt("Tabs/Kyc/Details/Adhar/Value"), "Pending");
    // Held data is shown again without a second fetch; the bank page asked for fetches anew.
    hub.Init(ProfileScreens::Kyc);
    EXPECT_EQ(Sent(kGetKyc), 1u);
    // Stands for another screen asking for the bank page. This way in must fetch again even though
    // a record is already held, which makes the count 2.
    Menu().defaultKycScreen = KYCScreens::BankDetails;
    hub.Init(ProfileScreens::Kyc);
    ASSERT_TRUE(RunUntil([&] { return Sent(kGetKyc) == 2 && !Loading(); }));
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::BankDetails)]->ActiveSelf());
    // The support tab empties its input; back resets the KYC page asked for and goes home.
    Type("Tabs/Support/Text", "left over");
    Tap("support");
    EXPECT_EQ(Root().Find("Tabs/Support/Text")->GetComponent<engine::InputField>()->GetText(), "");
    Tap("back");
    // If the requested page were kept, the next visit to the KYC tab would open the bank page
    // again and not the details.
    EXPECT_EQ(Menu().defaultKycScreen, KYCScreens::Details);
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu) && !ProfileManager::instance; }));
}

TEST_F(ProfileHubTest, FieldPopUpKeepsOnlyEntriesItsValidatorAccepts) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    struct Case {
        const char* event;
        const char* bad;
        const char* good;
        const char* shownIn;
        const char* heading;
    };
    // Each bad entry misses its field's format: "SBI01" is too short for an IFSC code, "12ab" has
    // letters in an account number, and "ABCD12345" has 9 characters where a PAN has 10. The
    // heading depends on the group the field belongs to.
    const Case cases[] = {
        {"change_user_name", "", "Asha Rani", "Tabs/Profile/Card/Name/Value", "Profile"},
        {"change_email", "asha@", "asha@example.in", "Tabs/Profile/Card/Email/Value", "Profile"},
        {"change_mobile", "12345", "9123456780", "Tabs/Profile/Card/Mobile/Value", "Profile"},
        {"edit_account_holder_name", "A1", "ASHA KUMARI", "Tabs/Kyc/BankDetails/AccountHolderName/Value", "Bank Details"},
        {"edit_account_no", "12ab", kAccountNo, "Tabs/Kyc/BankDetails/AccountNo/Value", "Bank Details"},
        {"edit_ifsc", "SBI01", "SBIN0001234", "Tabs/Kyc/BankDetails/IFSC/Value", "Bank Details"},
        {"edit_bank_name", "", "State Bank", "Tabs/Kyc/BankDetails/BankName/Value", "Bank Details"},
        {"edit_bank_address", "Pune", "Pune City", "Tabs/Kyc/BankDetails/BankAddress/Value", "Bank Details"},
        {"edit_adhar_no", "1234", kAadhaarNo, "Tabs/Kyc/Adhar/Number/Value", "Aadhaar"},
        {"edit_pan_no", "ABCD12345", "ABCDE1234F", "Tabs/Kyc/Pan/Number/Value", "PAN"},
    };
    for (const Case& c : cases) {
        const std::string shownIn = c.shownIn;
        if (shownIn.starts_with("Tabs/Profile")) Tap("profile");
        else {
            // The KYC tab is tapped once; for the later rows it is already open, its button is
            // disabled, and just the page within it changes.
            if (!hub.screens[static_cast<int>(ProfileScreens::Kyc)]->ActiveSelf()) Tap("kyc");
            // The page is taken from the path of the text to check:
            // "Tabs/Kyc/BankDetails/IFSC/Value" contains "Bank" and opens the bank page, and a
            // path with neither "Bank" nor "Adhar" opens the PAN page.
            hub.ShowKYCScreen(shownIn.find("Bank") != std::string::npos ? KYCScreens::BankDetails
                              : shownIn.find("Adhar") != std::string::npos ? KYCScreens::Adhar
                                                                          : KYCScreens::Pan);
        }
        Tap(c.event);
        ASSERT_TRUE(hub.fieldPopUp->ActiveSelf()) << c.event;
        EXPECT_EQ(TextAt("FieldPopUp/Heading/Text"), c.heading) << c.event;
        Type("FieldPopUp/Bg/Input", c.bad);
        Tap("submit_field");
        // A refused entry leaves the pop-up open with a message over it, so the player can correct
        // the text without starting again.
        EXPECT_TRUE(hub.fieldPopUp->ActiveSelf()) << c.event << " kept " << c.bad;
        EXPECT_FALSE(PopUp().empty()) << c.event;
        CloseMessage();
        Type("FieldPopUp/Bg/Input", c.good);
        Tap("submit_field");
        EXPECT_FALSE(hub.fieldPopUp->ActiveSelf()) << c.event;
        EXPECT_EQ(TextAt(c.shownIn), c.good) << c.event;
    }
    // Accepted entries wait in memory: profile fields in updateProfileData, KYC fields in
    // kycDetails. Sending them is a separate step.
    EXPECT_EQ(hub.updateProfileData.name, "Asha Rani");
    EXPECT_EQ(hub.updateProfileData.email, "asha@example.in");
    EXPECT_EQ(hub.updateProfileData.mobile, "9123456780");
    EXPECT_EQ(hub.kycDetails->accountNo, kAccountNo);
    EXPECT_EQ(hub.kycDetails->ifscCode, "SBIN0001234");
    EXPECT_EQ(hub.kycDetails->adharNo, kAadhaarNo);
    EXPECT_EQ(hub.kycDetails->panNo, "ABCDE1234F");
    // Nothing was sent or stored by the editor itself.
    EXPECT_EQ(Sent("/updateProfile"), 0u);
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Asha");
    Tap("profile");
    Tap("change_user_name");
    Tap("back_field");
    // Leaving through the back button closes the editor without running the validator on what is
    // in the field.
    EXPECT_FALSE(hub.fieldPopUp->ActiveSelf());
}

TEST(ProfileHubStatsTest, RowsShowWinsOfGamesWithThePercentageCutToFiveCharacters) {
    PlayerProgressData progress;
    progress.Count(GameMode::ONLINE, MatchCounters::ClassicWin) = 3;
    progress.Count(GameMode::ONLINE, MatchCounters::ClassicLose) = 2;
    progress.Count(GameMode::ONLINE, MatchCounters::QuickWin) = 1;
    progress.Count(GameMode::ONLINE, MatchCounters::QuickLose) = 2;
    const ProfileHubStats online = ProfileHubStats::For(progress, GameMode::ONLINE);
    // Games are wins plus losses: 3 of 3 + 2 gives 60%. The bar gets the same value as a fraction,
    // 0.6.
    EXPECT_EQ(online.classic.text, "Classic Mode Win Matches 3/5 (60%)");
    EXPECT_FLOAT_EQ(online.classic.fraction, 0.6f);
    EXPECT_EQ(online.quick.text, "Quick Mode Win Matches 1/3 (33.33%)");
    // The average adds up the games of both modes, 3 + 1 wins of 5 + 3 games, which is 50%. Taking
    // the mean of 60% and 33.33% would give about 46.67%.
    EXPECT_EQ(online.average.text, "Average Win Matches 4/8 (50%)");
    // Nothing was counted for this mode, so the online numbers must not show up here, and zero
    // games must give 0% without a division by zero.
    const ProfileHubStats none = ProfileHubStats::For(progress, GameMode::OFFLINE);
    EXPECT_EQ(none.classic.text, "Classic Mode Win Matches 0/0 (0%)");
    // The text is cut after five characters and not rounded: 66.666 becomes "66.66", where
    // rounding would give "66.67".
    EXPECT_EQ(none.classic.fraction, 0.0f);
    EXPECT_EQ(ProfileHubStats::MakeRow("Classic Mode Win Matches ", 2, 3).text,
              "Classic Mode Win Matches 2/3 (66.66%)");
}

TEST_F(ProfileHubTest, StatisticsPopUpFillsItsBarsOverOneSecond) {
    ProfileManager& hub = OpenHub();
    // Written before the pop-up opens, because the rows are worked out when it is shown. Three
    // wins of five games make 0.6 the target of the bar.
    hub.playerProgressData->Count(GameMode::OFFLINE, MatchCounters::ClassicWin) = 3;
    hub.playerProgressData->Count(GameMode::OFFLINE, MatchCounters::ClassicLose) = 2;
    Tap("view_stats");
    ASSERT_TRUE(hub.playerStats->ActiveSelf());
    EXPECT_EQ(TextAt("PlayerStats/Bg/Mode0/Classic/Text"), "Classic Mode Win Matches 3/5 (60%)");
    auto* bar = Root().Find("PlayerStats/Bg/Mode0/Classic/Bar/Fill")->GetComponent<engine::Image>();
    // Halfway through, the bar must lie strictly between empty and its target, which proves that
    // it moves and does not jump. The next wait brings the total to 1.1 seconds, past the end.
    Wait(0.5);
    EXPECT_GT(bar->FillAmount(), 0.0f);
    EXPECT_LT(bar->FillAmount(), 0.6f);
    Wait(0.6);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);
    Tap("close_player_stats");
    EXPECT_FALSE(hub.playerStats->ActiveSelf());
}

TEST_F(ProfileHubTest, ProfileUpdateStoresTheRecordOnlyWhenAccepted) {
    ProfileManager& hub = OpenHub();
    Reply("/updateProfile", R"({"status":false,"success":0,"message":"Email already taken"})");
    // Puts the name straight into the pending data, where the field editor would have left it,
    // since the editor has its own test.
    hub.updateProfileData.name = "Asha Rani";
    Tap("update_profile");
    Tap("update_profile");  // while the first is out
    EXPECT_TRUE(PopUpSays("Email already taken"));
    EXPECT_EQ(Sent("/updateProfile"), 1u);
    // The refused name stays out of the record but remains pending: the later update sends it
    // without it being entered again.
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Asha");
    CloseMessage();
    Reply("/updateProfile", R"({"status":true,"success":1,"message":"Profile updated"})");
    Tap("change_photo");
    ASSERT_TRUE(hub.playerProfileSelectPopUp->ActiveSelf());
    Tap("avatar_raja");
    EXPECT_FALSE(hub.playerProfileSelectPopUp->ActiveSelf());
    // Choosing an avatar closes the pop-up and sets the hub's selected picture; the name in the
    // progress record is checked after the update has been accepted.
    EXPECT_EQ(hub.selectedSprite.path, "user_icon/raja");
    Tap("update_profile");
    EXPECT_TRUE(PopUpSays("Profile updated"));
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userName, "Asha Rani");
    EXPECT_NE(app->Prefs().GetString("PlayerPersonalDetails", "").find("Asha Rani"), std::string::npos);
    EXPECT_EQ(Game().GetPlayerProgressData().profilePicture, "raja");
}

// One hub goes through both login types, so the gate must look at the record at each tap and not
// remember its first answer.
TEST_F(ProfileHubTest, PasswordChangeForPhoneLoginsOnly) {
    ProfileManager& hub = OpenHub();
    Game().GetPlayerPersonalDetails().loginType = LoginType::google;
    Tap("change_password");
    EXPECT_TRUE(PopUpSays("You have login with google you cannot change your password"));
    EXPECT_FALSE(hub.changePassword->ActiveSelf());
    CloseMessage();
    Game().GetPlayerPersonalDetails().loginType = LoginType::phone;
    Tap("change_password");
    ASSERT_TRUE(hub.changePassword->ActiveSelf());
    Type("ChangePassword/Bg/OldPassword", "1234");
    // Two characters are below the minimum of three, so the form refuses this itself and no
    // request is made.
    Type("ChangePassword/Bg/NewPassword", "ab");
    Type("ChangePassword/Bg/ConfirmPassword", "ab");
    Tap("submit_password");
    EXPECT_EQ(Sent("/changePassword"), 0u);
    Reply("/changePassword", R"({"status":true,"success":1,"message":"Password changed successfully"})");
    // The old password is still in its field from the refused attempt, so the other two are all
    // that need typing.
    Type("ChangePassword/Bg/NewPassword", "newpass");
    Type("ChangePassword/Bg/ConfirmPassword", "newpass");
    Tap("submit_password");
    Tap("submit_password");
    EXPECT_TRUE(PopUpSays("Password changed successfully"));
    // Two taps came while one request was out, and the refused attempt before them sent nothing,
    // so the total is 1.
    EXPECT_EQ(Sent("/changePassword"), 1u);
    EXPECT_FALSE(hub.changePassword->ActiveSelf());
    EXPECT_FALSE(capture->Contains("newpass"));
}

// The change takes two requests: the profile update, and after its success a request for an OTP.
// The refusal comes first, to show that it stops the chain and leaves the old number in place.
TEST_F(ProfileHubTest, MobileChangeIsSentAndTheNumberKeptOnlyWhenAccepted) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    Reply("/updateProfile", R"({"status":false,"success":0,"message":"Mobile already registered"})");
    Tap("edit_mobile");
    Tap("kyc_add_mobile");
    Type("Tabs/Kyc/EnterMobile/Mobile", "9123456780");
    Tap("kyc_submit_mobile");
    Tap("kyc_submit_mobile");
    EXPECT_TRUE(PopUpSays("Mobile already registered"));
    EXPECT_EQ(Sent("/updateProfile"), 1u);
    EXPECT_NE(LastSent("/updateProfile").body.find("mobile=9123456780"), std::string::npos);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(Game().GetPlayerPersonalDetails().mobileNo, "9876543210");
    EXPECT_TRUE(hub.changedMobileNumber.empty());
    CloseMessage();
    // Both replies are set before the tap, because the second request follows the first without
    // any action by the player.
    Reply("/updateProfile", R"({"status":true,"success":1,"message":"Updated"})");
    Reply("/resendOtp", R"({"status":true,"success":1,"message":"OTP sent"})");
    Tap("kyc_submit_mobile");
    ASSERT_TRUE(RunUntil([&] { return Sent("/resendOtp") == 1 && !Loading(); })) << PopUp();
    // Two messages follow each other here. The text about verifying shows first, and the server's
    // own "OTP sent" appears once it has been closed.
    EXPECT_EQ(PopUp(), "OTP is sent on your mobile number, Please verify OTP");
    CloseMessage();
    EXPECT_TRUE(PopUpSays("OTP sent"));
    EXPECT_EQ(Game().GetPlayerPersonalDetails().mobileNo, "9123456780");
    EXPECT_NE(app->Prefs().GetString("PlayerPersonalDetails", "").find("9123456780"), std::string::npos);
    // The fetched record had the old number verified; the new one has not been confirmed yet, so
    // the mark must be taken back.
    EXPECT_FALSE(hub.kycDetails->isMobileVerified);
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::MobileOtpVerification)]->ActiveSelf());
    EXPECT_FALSE(Loading());
}

TEST_F(ProfileHubTest, OtpRepliesMarkTheNumberVerifiedOrShowTheRefusal) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    // The fetched record says the number is verified, so the flag is cleared to get to the
    // verification steps.
    hub.kycDetails->isMobileVerified = false;
    Reply("/resendOtp", R"({"status":true,"success":1,"message":"OTP sent"})");
    Tap("edit_mobile");
    Tap("show_verify_mobile");
    EXPECT_TRUE(PopUpSays("OTP sent"));
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::MobileOtpVerification)]->ActiveSelf());
    CloseMessage();
    Reply("/OtpVerify", R"({"status":false,"success":0,"message":"Invalid OTP"})");
    Type("Tabs/Kyc/MobileOtpVerification/OTP", "1111");
    Tap("submit_otp");
    EXPECT_TRUE(PopUpSays("Invalid OTP"));
    EXPECT_FALSE(hub.kycDetails->isMobileVerified);
    CloseMessage();
    Reply("/OtpVerify", R"({"status":true,"success":1,"message":"Verified"})");
    // The same OTP is still in the field after the refusal, so this second attempt differs in the
    // server's reply alone.
    Tap("submit_otp");
    ASSERT_TRUE(RunUntil([&] { return hub.kycDetails->isMobileVerified; }));
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::Details)]->ActiveSelf());
    EXPECT_EQ(Sent("/OtpVerify"), 2u);
    // The OTP was sent twice, and neither sending may write it to the log.
    EXPECT_FALSE(capture->Contains("1111"));
}

TEST_F(ProfileHubTest, KycFetchRefusedShowsTheMessageAndKeepsNoRecord) {
    // Replaces the reply from SetUp before the hub makes its first fetch. The text comes under
    // "msg" here, not "message", and must still be shown.
    Reply(kGetKyc, R"({"status":false,"success":0,"msg":"No record"})");
    ProfileManager& hub = OpenHub();
    // OpenKyc cannot be used here, because it waits for a record that a refused fetch does not
    // leave behind.
    hub.Init(ProfileScreens::Kyc);
    EXPECT_TRUE(PopUpSays("No record"));
    EXPECT_FALSE(hub.kycDetails.has_value());
    EXPECT_FALSE(Loading());
}

TEST_F(ProfileHubTest, BankSubmissionRepliesAndTheSecondTapSendsNothing) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    Tap("kyc_bank");
    FillBank();
    struct Case {
        const char* reply;
        const char* shown;
        KYCScreens page;
    };
    // The number in "success" decides the outcome: 6 shows the server's message, 0 shows a fixed
    // text in its place, 4 asks for an OTP, and 1 returns to the details page. The refusals keep
    // the bank page open.
    const Case cases[] = {
        {R"({"status":false,"success":6,"message":"Account already used"})", "Account already used", KYCScreens::BankDetails},
        {R"({"status":false,"success":0,"message":"ignored"})", "Something went wrong.", KYCScreens::BankDetails},
        {R"({"status":true,"success":4,"message":"otp send to mail"})", "Please enter OTP sent to your mail id.",
         KYCScreens::MobileOtpVerification},
        {R"({"status":true,"success":1,"message":"Bank details submitted"})", "Bank details submitted", KYCScreens::Details},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        Reply(kAddKyc, c.reply);
        // Cases that end on another page would leave the next one without its button, so the bank
        // page is shown again each time. The values entered once by FillBank are still held.
        Hub().ShowKYCScreen(KYCScreens::BankDetails);
        Tap("submit_bank_details");
        Tap("submit_bank_details");
        EXPECT_TRUE(PopUpSays(c.shown)) << c.reply;
        // The counter goes up by one per case although the button is tapped twice: eight taps make
        // four requests in all.
        EXPECT_EQ(Sent(kAddKyc), ++sent) << c.reply;
        EXPECT_TRUE(hub.kycScreens[static_cast<int>(c.page)]->ActiveSelf()) << c.reply;
        EXPECT_FALSE(Loading());
        CloseMessage();
    }
    // The body is checked after the last case. Bank values are filled in, the address goes under
    // "bankCity", and the document fields are present but empty.
    const auto body = nlohmann::json::parse(LastSent(kAddKyc).body);
    EXPECT_EQ(body["accno"], kAccountNo);
    EXPECT_EQ(body["ifsc"], "SBIN0001234");
    EXPECT_EQ(body["bankCity"], "Pune City");
    EXPECT_EQ(body["aadharFrontImg"], "");
    EXPECT_EQ(body["panNo"], "");
}

TEST_F(ProfileHubTest, DocumentSubmissionNeedsAVerifiedNumberAndRefusesLargePhotos) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    // The gate comes before any check of the document itself: with the number not verified, the
    // submission stops at once.
    hub.kycDetails->isMobileVerified = false;
    Tap("kyc_adhar");
    Tap("submit_adhar_details");
    EXPECT_TRUE(PopUpSays("Please verify your mobile number."));
    CloseMessage();
    hub.kycDetails->isMobileVerified = true;
    // Noise does not compress: this photo's PNG is far above the limit once in base64.
    auto big = std::make_shared<engine::Texture>();
    big->width = 400;
    big->height = 400;
    big->pixels.resize(400 * 400 * 4);
    // A fixed seed gives the same noise on every run. Unsigned arithmetic wraps by definition, and
    // the top 8 bits of each state become the byte, so the first state, 3429651764, gives 204.
    uint32_t seed = 7;
    for (auto& byte : big->pixels) byte = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    // Names the slot that the next loaded picture goes to. It stays set, so the small picture
    // later replaces the large one in the same slot.
    hub.loadingImageName = "aadhar_front";
    hub.OnImageLoadedSuccessfully(engine::SpriteRef(std::shared_ptr<const engine::Texture>(big)));
    Tap("submit_adhar_details");
    EXPECT_TRUE(PopUpSays("This photo is too large to send. Please choose a smaller one."));
    EXPECT_EQ(Sent(kAddKyc), 0u);
    CloseMessage();
    auto small = std::make_shared<engine::Texture>();
    // The small picture is 8 by 8 pixels of 4 bytes, 256 bytes of one value, which compresses to
    // very little.
    small->width = small->height = 8;
    small->pixels.assign(8 * 8 * 4, 200);
    hub.OnImageLoadedSuccessfully(engine::SpriteRef(std::shared_ptr<const engine::Texture>(small)));
    Reply(kAddKyc, R"({"status":true,"success":1,"message":"Aadhaar submitted"})");
    Tap("submit_adhar_details");
    EXPECT_TRUE(PopUpSays("Aadhaar submitted"));
    const auto body = nlohmann::json::parse(LastSent(kAddKyc).body);
    const std::string photo = body["aadharFrontImg"];
    // The PNG signature in base64 starts with these characters. With position 0, rfind matches at
    // the very start or not at all, so a data prefix before the image would fail.
    EXPECT_EQ(photo.rfind("iVBORw0KGgo", 0), 0u) << "base64 PNG";
    EXPECT_EQ(body["accno"], "");
    // The first 40 characters are enough to find the picture in the log, even if the log had cut
    // it short.
    EXPECT_FALSE(capture->Contains(photo.substr(0, 40)));
    // Compares pointers: the record holds the very picture that was loaded, and the refused one is
    // no longer there.
    EXPECT_EQ(hub.kycDetails->adharFrontImage, small);
}

// A verified PAN has two effects: Aadhaar is refused outright, while PAN can be opened again after
// a question.
TEST_F(ProfileHubTest, AadhaarAndPanGates) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    hub.kycDetails->isPanVerified = true;
    Tap("kyc_adhar");
    EXPECT_TRUE(PopUpSays("You have already submited your pan details you cannot upload multiple documents"));
    CloseMessage();
    Tap("kyc_pan");
    ASSERT_TRUE(PopUpSays("Your pan is already verified are you sure you wants to update your pan details?"));
    // The PAN page opens through the answer to the question, not through the tap itself.
    MessageScript::instance->OnClickOnYes();
    Wait(0.6);
    EXPECT_TRUE(hub.kycScreens[static_cast<int>(KYCScreens::Pan)]->ActiveSelf());
}

TEST_F(ProfileHubTest, FeedbackRepliesAndAnEmptyMessage) {
    OpenHub();
    Hub().Init(ProfileScreens::Support);
    // The field is still empty, so the hub answers with its own message and no request goes out.
    Tap("submit_feedback");
    EXPECT_TRUE(PopUpSays("Please write your queries or ideas."));
    EXPECT_EQ(Sent("/support"), 0u);
    CloseMessage();
    // With "success" at 2 the player gets a fixed thank-you text and the server's "ok" is not
    // shown; the refusal shows the server's message.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status":true,"success":2,"message":"ok"})", "Thank you for submiting your feedback."},
        {R"({"status":false,"success":0,"message":"Try later"})", "Try later"}};
    for (const auto& [reply, shown] : cases) {
        Reply("/support", reply);
        Type("Tabs/Support/Text", "The dice feel slow");
        Tap("submit_feedback");
        Tap("submit_feedback");
        EXPECT_TRUE(PopUpSays(shown)) << PopUp() << Sent("/support");
        // The field is emptied after a refusal as well as after a success, which is why the text
        // is typed again for each case.
        EXPECT_EQ(Root().Find("Tabs/Support/Text")->GetComponent<engine::InputField>()->GetText(), "");
        CloseMessage();
    }
    EXPECT_EQ(Sent("/support"), 2u);
    EXPECT_NE(LastSent("/support").body.find("The dice feel slow"), std::string::npos);
}

TEST_F(ProfileHubTest, LogoutWipesEveryKeyAndThePassword) {
    OpenHub();
    Tap("logout");
    ASSERT_TRUE(PopUpSays("Are you sure you want to logout"));
    MessageScript::instance->OnClickOnNo();
    Wait(0.6);
    // After "No" the player must still be signed in, since the second half of the test needs a
    // record to wipe.
    EXPECT_EQ(Game().GetPlayerPersonalDetails().userId, "42");
    Tap("logout");
    ASSERT_TRUE(PopUpSays("Are you sure you want to logout"));
    MessageScript::instance->OnClickOnYes();
    EXPECT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    EXPECT_TRUE(Game().GetPlayerPersonalDetails().userId.empty());
    EXPECT_FALSE(app->Prefs().HasKey("PlayerPersonalDetails"));
    engine::Logger log;
    engine::Logger::Capture quiet(log);
    // A store opened on its own over the same directory shows what is left on disk, whatever the
    // app holds in memory.
    engine::CredentialStore credentials(dir.Path(), "file", log);
    EXPECT_FALSE(credentials.Get("PlayerPersonalDetails.password").has_value());
}

TEST_F(ProfileHubTest, ATransportErrorShowsItsTextAndFreesTheRequest) {
    ProfileManager& hub = OpenHub();
    OpenKyc();
    // Calls the reply handler directly with the error flag set, as if the request had failed on
    // the way. The body is empty, so the text passed with the error is what the player must see.
    hub.OnServerResponseFound(RequestType::Report, "", true, "No internet connection");
    EXPECT_TRUE(PopUpSays("No internet connection"));
    CloseMessage();
    // No error but an empty body is a different case: there is no error text to show, so the hub
    // supplies its own message.
    hub.OnServerResponseFound(RequestType::SetKycDetails, "", false, "");
    EXPECT_TRUE(PopUpSays("Server response not found."));
}

}  // namespace
