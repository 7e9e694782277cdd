/*
 * Follows the Registration screen from its Login page through sign-up, login, device move, number
 * change and OTP, up to the main menu. Tests set canned replies, hand page events to
 * RegistrationManager and run frames until the expected page or pop-up shows. They then compare
 * three places: the player record in memory, the record stored in the preferences, and the
 * requests the server received. Replies can be replaced halfway through a test, so the same path
 * may refuse first and accept later.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/RegistrationManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"
#include "unit/menu/MenuFixture.h"

namespace {

// This refusal does not end the login: it brings up the question whether to move the account to
// this device.
constexpr const char* kDeviceHeld =
    R"({"status":false,"message":"Device Id not matched","response":"Device Id not matched"})";
// A main wallet of 100 and a referred amount of 25 make the 125 expected once the credit has gone
// through.
constexpr const char* kDeviceMoved =
    R"({"status":true,"success":1,"message":"Device Id updated successfully",)"
    R"("result":{"userId":"77","mobile":"9876543210","mainWallet":"100","winWallet":"0","referredAmt":"25"}})";
constexpr const char* kOtpVerified = R"({"status":true,"success":1,"message":"Otp Verified successfully"})";
constexpr const char* kCredited = R"({"status":true,"success":1,"message":"Refer balance updated"})";

// The Registration screen of a first start, on its Login page, against canned replies.
class RegistrationTest : public menutest::MenuTest {
protected:
    RegistrationManager& Open() {
        StartGame();
        Wait(2.2);
        EXPECT_TRUE(RegistrationManager::instance);
        return *RegistrationManager::instance;
    }
    engine::Node* PageNode(const std::string& name) {
        return RegistrationManager::instance ? RegistrationManager::instance->GetNode().Find(name) : nullptr;
    }
    // A page already marked for destruction counts as left, even if Find still returns its node.
    bool OnPage(const std::string& name) {
        engine::Node* page = PageNode(name);
        return page && !page->IsMarkedForDestroy();
    }
    void Type(const std::string& path, const std::string& text) {
        engine::Node* node = RegistrationManager::instance->GetNode().Find(path);
        ASSERT_TRUE(node) << path;
        node->GetComponent<engine::InputField>()->SetText(text);
    }
    // A tap after the menu's lock from the last one has gone.
    void Tap(const std::string& event, RegistrationScreens page) {
        Wait(0.6);
        // Hands the event name straight to the manager instead of clicking a button node, so the
        // page argument must name the page the event belongs to.
        RegistrationManager::instance->OnClickOnButton(event, page);
        app->RunFrames(2);
    }
    // Returns after two frames without waiting for an answer. Callers set the /login reply
    // beforehand and then use RunUntil for the outcome.
    void LogIn(const std::string& mobile = "9876543210") {
        Type("Login/Bg/Mobile", mobile);
        Type("Login/Bg/Password", "1234");
        Tap("submit", RegistrationScreens::Login);
    }
    std::string PopUp() {
        return MessageScript::instance ? MessageScript::instance->descText->GetText() : "";
    }
    PlayerPersonalDetails& Player() { return GlobalGameManager::instance->GetPlayerPersonalDetails(); }
    // The saved JSON text of the player record. Checked beside Player() to show that a change was
    // written to the preferences and not just held in memory.
    std::string Stored() { return app->Prefs().GetString("PlayerPersonalDetails", ""); }
    // Gives the first matching request in the server's list, which matters where a test posts to
    // the same path twice.
    std::string BodyOf(const std::string& path) {
        for (const auto& r : server.Requests())
            if (r.target == path) return r.body;
        return {};
    }
};

TEST_F(RegistrationTest, PagesOpenOnceAndAMissingNumberIsAskedFirst) {
    RegistrationManager& manager = Open();
    ASSERT_TRUE(OnPage("Login"));
    Menu().ShowRegistrionSubScreen(RegistrationScreens::Registration);  // the screen is up: no change
    manager.ShowScreen(RegistrationScreens::Login);                     // the page is up: no change
    app->RunFrames(2);
    EXPECT_TRUE(OnPage("Login"));
    EXPECT_FALSE(OnPage("Registration"));

    manager.ShowScreen(RegistrationScreens::OTP_Verification);  // no number stored
    app->RunFrames(2);
    EXPECT_TRUE(OnPage("EnterMobileScreen"));
    EXPECT_FALSE(OnPage("OTP_Verification"));
    Tap("back", RegistrationScreens::EnterMobileScreen);
    EXPECT_TRUE(OnPage("Login"));

    // Asks again after going back, to show that entering a number leads on to the OTP page that
    // was wanted in the first place.
    manager.ShowScreen(RegistrationScreens::OTP_Verification);
    app->RunFrames(2);
    Type("EnterMobileScreen/Mobile", "9876501234");
    Tap("submit", RegistrationScreens::EnterMobileScreen);
    EXPECT_TRUE(OnPage("OTP_Verification"));
    EXPECT_NE(Stored().find(R"("mobileNo":"9876501234")"), std::string::npos);
}

TEST_F(RegistrationTest, OfTwoPagesAskedForInOneFrameTheLaterStays) {
    RegistrationManager& manager = Open();
    ASSERT_TRUE(OnPage("Login"));
    manager.ShowScreen(RegistrationScreens::ForgotPassword);
    manager.ShowScreen(RegistrationScreens::Registration);
    app->RunFrames(4);
    EXPECT_TRUE(OnPage("Registration"));
    EXPECT_FALSE(OnPage("ForgotPassword"));

    // Registration is the current page now, so the second call asks for the very page that the
    // first call is replacing. It must still win, and Login must not be left behind.
    manager.ShowScreen(RegistrationScreens::Login);
    manager.ShowScreen(RegistrationScreens::Registration);
    app->RunFrames(4);
    EXPECT_TRUE(OnPage("Registration"));
    EXPECT_FALSE(OnPage("Login"));
}

TEST_F(RegistrationTest, LoginFillsStoresAndOpensHome) {
    // Wallet values arrive as strings but totalWin as a number, and no image is given.
    Reply("/login", R"({"status":true,"message":"Login successfully","response":"Login successfully",)"
                    R"("result":{"userId":"42","name":"Asha","mainWallet":"100","winWallet":"25.5",)"
                    R"("totalWin":7,"referredAmt":"0","kycStatus":"Verified"}})");
    Open();
    LogIn();
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    EXPECT_FALSE(Shows(MainMenuScreens::Registration));
    // The sum of both wallets: 100 + 25.5.
    EXPECT_EQ(Player().coins, "125.5");
    EXPECT_EQ(Player().totalWin, 0);  // the Login page leaves the counts to the next refresh
    EXPECT_TRUE(Player().isKycApproved);
    // The value the record holds when the reply names no image.
    EXPECT_EQ(Player().imageUrl, "000");
    const std::string stored = Stored();
    EXPECT_NE(stored.find(R"("userId":"42")"), std::string::npos) << stored;
    // "1234" was typed and sent, but the stored record must keep the password empty.
    EXPECT_NE(stored.find(R"("password":"")"), std::string::npos) << stored;
    // rfind with position 0 matches only at the start, so this is a prefix check. It stops before
    // the device id, whose value the test does not fix.
    EXPECT_EQ(BodyOf("/login").rfind(
                  R"({"email":"9876543210","password":"1234","LoginType":"phone","deviceId":")", 0),
              0u);
    // The referred amount was "0", so no credit may be asked for. The half second gives a stray
    // request time to show up.
    Wait(0.5);
    EXPECT_EQ(Sent("/updateReferToBalance"), 0u);
}

TEST_F(RegistrationTest, DeclinedDeviceMoveKeepsTheLoginPage) {
    Reply("/login", kDeviceHeld);
    Open();
    LogIn();
    ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; }));
    EXPECT_EQ(PopUp(),
              "This account is already used on another device do you want to close other device session and "
              "continue with this device?");
    // Lets the menu's tap lock run out, as Tap does, before the pop-up is answered.
    Wait(0.6);
    MessageScript::instance->OnClickOnNo();
    app->RunFrames(3);
    EXPECT_FALSE(MessageScript::instance);
    EXPECT_TRUE(OnPage("Login"));
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    EXPECT_EQ(Sent("/updateDevice"), 0u);
}

// A device move that carries a referral amount, then the login after the OTP without one: the amount is
// credited once, not once per reply.
TEST_F(RegistrationTest, MovedLoginCreditsReferralOnce) {
    // All four replies are set up front, because a single Yes sets off the device move, the OTP
    // request and the referral credit without further input.
    Reply("/login", kDeviceHeld);
    Reply("/updateDevice", kDeviceMoved);
    Reply("/OtpVerify", kOtpVerified);
    Reply("/updateReferToBalance", kCredited);
    Open();
    LogIn();
    ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; }));
    Wait(0.6);
    MessageScript::instance->OnClickOnYes();
    // The move goes on to the OTP page by itself and sends the code for the user id and number
    // found in the /updateDevice reply.
    ASSERT_TRUE(RunUntil([&] { return OnPage("OTP_Verification") && Sent("/sendotp") == 1; }));
    EXPECT_NE(BodyOf("/updateDevice").find(R"("LoginType":"phone","deviceId":")"), std::string::npos);
    EXPECT_EQ(BodyOf("/sendotp"), "userId=77&mobile=9876543210");
    ASSERT_TRUE(RunUntil([&] { return Player().mainWallet == "125"; }));  // 100 from the move, + 25

    // Replaces the refusal used for the first login. The wallet already includes the credit and
    // there is no referredAmt, so another credit would have to come from the amount left over from
    // the move.
    Reply("/login", R"({"status":true,"result":{"userId":"77","mainWallet":"125","winWallet":"0"}})");
    Type("OTP_Verification/Otp", "1234");
    Tap("submit", RegistrationScreens::OTP_Verification);
    ASSERT_TRUE(RunUntil([&] { return Shows(MainMenuScreens::MainMenu); }));
    // Gives a second credit request time to appear before the count is checked.
    Wait(1);
    EXPECT_EQ(Sent("/updateReferToBalance"), 1u);
    EXPECT_EQ(Player().mainWallet, "125");
    EXPECT_NE(Stored().find(R"("mainWallet":"125")"), std::string::npos);
}

// A refused new number stays out of the record; an accepted one is stored and gets the OTP.
TEST_F(RegistrationTest, NewMobileNumberIsKeptOnlyOnceAccepted) {
    // An unverified user is not turned away with a pop-up but taken to the OTP page, from where
    // the number can be changed.
    Reply("/login", R"({"status":false,"message":"User Not Verified","response":"User Not Verified"})");
    Reply("/updateProfile", R"({"status":false,"success":0,"message":"Mobile already exist"})");
    Open();
    LogIn();
    ASSERT_TRUE(RunUntil([&] { return OnPage("OTP_Verification"); }));
    EXPECT_FALSE(Player().isMobileVerified);
    Tap("change_mail", RegistrationScreens::OTP_Verification);
    ASSERT_TRUE(OnPage("ChangeMobile"));
    Type("ChangeMobile/Mobile", "9123456780");
    Tap("submit", RegistrationScreens::ChangeMobile);
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Mobile already exist"; }));
    // The refused number must reach neither the record in memory nor the stored one, and no OTP
    // may be sent for it.
    EXPECT_EQ(Player().mobileNo, "9876543210");
    EXPECT_EQ(Stored().find("9123456780"), std::string::npos);
    EXPECT_EQ(Sent("/resendOtp"), 0u);

    Reply("/updateProfile", R"({"status":true,"success":1,"message":"Profile updated successfully"})");
    Reply("/resendOtp",
          R"({"status":true,"success":1,"message":"OTP is sent on your mobile number, Please verify OTP"})");
    Wait(0.6);
    MessageScript::instance->OnClickOnOk();
    // Differs from the refused number in its last digit, so the checks below can tell which of the
    // two was kept.
    Type("ChangeMobile/Mobile", "9123456781");
    Tap("submit", RegistrationScreens::ChangeMobile);
    ASSERT_TRUE(RunUntil([&] { return OnPage("OTP_Verification") && Sent("/resendOtp") == 1; }));
    EXPECT_EQ(Player().mobileNo, "9123456781");
    EXPECT_NE(Stored().find(R"("mobileNo":"9123456781")"), std::string::npos);
    EXPECT_EQ(BodyOf("/resendOtp"), R"({"mobile":"9123456781"})");
    // BodyOf gives the first post, so this is the refused one with 9123456780. The login reply
    // carried no user data, hence the empty userId and the name Guest.
    EXPECT_EQ(BodyOf("/updateProfile"),
              R"({"userId":"","name":"Guest","email":"","mobile":"9123456780","country_name":"India"})");
}

TEST_F(RegistrationTest, SignUpRepliesSteerThePage) {
    // The first two replies differ only in their message text, and just the "User Registered
    // Successfully" one moves on to the OTP page. A known number leads quietly to Login. For the
    // blocked user the pop-up is built from response, not from the message "x".
    const struct {
        const char* reply;
        const char* popUp;  // "" for none
        const char* page;
    } cases[] = {
        {R"({"status":true,"success":1,"message":"Welcome aboard","result":{"userId":"9"}})",
         "Welcome aboard", "Registration"},
        {R"({"status":true,"success":1,"message":"User Registered Successfully","result":{"userId":"9"}})",
         "", "OTP_Verification"},
        {R"({"status":false,"success":0,"message":"Mobile already exist","response":"Mobile already exist"})",
         "", "Login"},
        {R"({"status":false,"success":0,"message":"x","response":"User is blocked by admin"})",
         "User is blocked by admin Please contact us to unblock your account", "Registration"},
        {"not json", "Something went wrong", "Registration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply("/signUp", c.reply);
        Open();
        Tap("register", RegistrationScreens::Login);
        ASSERT_TRUE(OnPage("Registration"));
        Type("Registration/Bg/Name", "Asha");
        Type("Registration/Bg/Mobile", "9876543210");
        Type("Registration/Bg/Password", "secret");
        Type("Registration/Bg/Repassword", "secret");
        Type("Registration/Bg/Refferal", "FRIEND1");
        Tap("submit", RegistrationScreens::Registration);
        // Both conditions are needed: the request count alone can rise before the reply has been
        // handled, while the LoadingScreen is still up.
        ASSERT_TRUE(RunUntil([&] { return !Shows(MainMenuScreens::LoadingScreen) && Sent("/signUp") > 0; }));
        app->RunFrames(3);
        EXPECT_EQ(PopUp(), c.popUp);
        EXPECT_TRUE(OnPage(c.page));
        EXPECT_EQ(
            BodyOf("/signUp").rfind(
                R"({"name":"Asha","mobile":"9876543210","referalCode":"FRIEND1","password":"secret","deviceId":")",
                0),
            0u);
        // Every case starts a game of its own, so the capture and the app of this round are
        // released before the next Open.
        capture.reset();
        app.reset();
    }
}

}  // namespace
