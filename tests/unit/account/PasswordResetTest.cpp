/*
 * Drives the forgotten-password page and the OTP number pad inside a running game whose server
 * gives canned replies. A test sets the reply for a path, opens the Registration screen, types and
 * taps through node paths, then runs frames until the expected pop-up or page appears. The reset
 * goes from number to OTP to new password, and the tests check that a refusal keeps the current
 * step. Pop-up, page and request helpers all read shared state, so the screen must be open before
 * Find, Type or Tap is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "account/OtpManager.h"
#include "account/RegistrationManager.h"
#include "account/forgot_password_controller.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/MessageScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "unit/menu/MenuFixture.h"

namespace {

constexpr const char* kResetSent = R"({"status":true,"success":1,"message":"OTP is sent"})";
constexpr const char* kOtpVerified =
    R"({"status":true,"success":1,"message":"Otp Verified successfully","userId":"31"})";

// The Registration screen of a first start against canned replies, with helpers for its two pads.
class PasswordResetTest : public menutest::MenuTest {
protected:
    // Has to come first in a test: Find goes through RegistrationManager::instance, which is
    // expected to be set once these 2.2 seconds have passed.
    RegistrationManager& Open() {
        StartGame();
        Wait(2.2);
        EXPECT_TRUE(RegistrationManager::instance);
        return *RegistrationManager::instance;
    }
    engine::Node* Find(const std::string& path) {
        return RegistrationManager::instance->GetNode().Find(path);
    }
    void Type(const std::string& path, const std::string& text) {
        engine::Node* node = Find(path);
        ASSERT_TRUE(node) << path;
        node->GetComponent<engine::InputField>()->SetText(text);
    }
    void Tap(const std::string& path) {
        Wait(0.6);  // past the menu's lock from the last tap
        engine::Node* node = Find(path);
        ASSERT_TRUE(node) << path;
        node->GetComponent<engine::Button>()->Click();
        app->RunFrames(2);
    }
    // An empty result stands for no open pop-up, so comparing with "" shows that nothing was
    // reported.
    std::string PopUp() {
        return MessageScript::instance ? MessageScript::instance->descText->GetText() : "";
    }
    void ClosePopUp() {
        Wait(0.6);
        if (MessageScript::instance) MessageScript::instance->OnClickOnOk();
        app->RunFrames(2);
    }
    // A node under a hidden parent counts as inactive, which is how the tests tell the reset steps
    // apart.
    bool Active(const std::string& path) {
        engine::Node* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Gives the first matching request in the server's list. When a path is posted twice, the
    // later body is not seen here.
    std::string BodyOf(const std::string& path) {
        for (const auto& r : server.Requests())
            if (r.target == path) return r.body;
        return {};
    }

    // The reset page on its OTP step, for the number 9876543210.
    forgot_password_controller& ResetAtOtpStep() {
        // The reply is set before the tap that sends the request, so that the request finds it
        // waiting.
        Reply("/resendOtp", kResetSent);
        RegistrationManager& manager = Open();
        manager.ShowScreen(RegistrationScreens::ForgotPassword);
        app->RunFrames(3);
        Type("ForgotPassword/Emailid", "9876543210");
        Tap("ForgotPassword/Submit");
        EXPECT_TRUE(RunUntil([&] { return PopUp() == "Password is sent on your mobile number."; }));
        ClosePopUp();
        return *forgot_password_controller::instance;
    }
    // The OTP page with the template's countdown text replaced.
    OtpManager& OtpPageCountingFrom(const std::string& countdown) {
        RegistrationManager& manager = Open();
        // The OTP page needs a stored number; without one the manager shows the page that asks for
        // it instead.
        GlobalGameManager::instance->GetPlayerPersonalDetails().mobileNo = "9876543210";
        engine::Template& page = manager.screens[static_cast<size_t>(RegistrationScreens::OTP_Verification)];
        // The old builder moves into the lambda's own build member before the assignment replaces
        // page.build, so the wrapper can still call it. The text is changed during the build
        // because the countdown takes its start from it, and this has to be in place before
        // ShowScreen.
        page.build = [build = std::move(page.build), countdown](engine::Node& root) {
            build(root);
            root.Find("ResendTime")->GetComponent<engine::Text>()->SetText(countdown);
        };
        manager.ShowScreen(RegistrationScreens::OTP_Verification);
        app->RunFrames(3);
        return *Find("OTP_Verification")->GetComponent<OtpManager>();
    }
};

TEST_F(PasswordResetTest, CountdownStepsAtOnceAndFreesResendWhenItEnds) {
    OtpManager& pad = OtpPageCountingFrom("in 30 s");
    // The page started from "in 30 s" and only three frames have run, so the first second is taken
    // off at once and not after a full second.
    EXPECT_EQ(pad.resend_time->GetText(), "in 29 s");
    EXPECT_FALSE(pad.resend_button->Interactable());
    EXPECT_EQ(pad.resend_button_text->GetColor(), engine::Color::Black());
    EXPECT_EQ(pad.Discription->GetText(), "Please type verification code sent \n  to 9876543210");
    // From 29 the text needs 29 more seconds to reach 0, and the button is freed one second after
    // that, at about 30 s. The check at 29.5 s falls between the two, and the further 0.6 s passes
    // the end.
    Wait(29.5);
    EXPECT_EQ(pad.resend_time->GetText(), "in 0 s");
    EXPECT_FALSE(pad.resend_button->Interactable());
    Wait(0.6);
    EXPECT_TRUE(pad.resend_button->Interactable());
    EXPECT_EQ(pad.resend_button_image->GetColor(), (engine::Color{0, 1, 0, 1}));

    // A resend starts over at 60 s; a second one during the count does not make it run twice as fast.
    pad.resend_btn_click();
    EXPECT_EQ(pad.resend_time->GetText(), "in 59 s");
    Wait(10.05);
    // The text stands near 49 when this click sets it back to 59, and ten more seconds bring it to
    // 49 again. Two counts running side by side would take off two each second and leave it near
    // 39.
    pad.resend_btn_click();
    Wait(10.05);
    EXPECT_EQ(pad.resend_time->GetText(), "in 49 s");
    EXPECT_FALSE(pad.resend_button->Interactable());
}

TEST_F(PasswordResetTest, CountdownTextWithoutWholeSecondsEndsAtOnce) {
    // The texts cover a word, a negative number, a fraction and a text without the "in ... s"
    // frame. None gives a whole number of seconds, so resend must be free at once instead of
    // staying locked.
    for (const char* countdown : {"in soon s", "in -3 s", "in 2.5 s", "resend"}) {
        SCOPED_TRACE(countdown);
        OtpManager& pad = OtpPageCountingFrom(countdown);
        app->RunFrames(2);
        EXPECT_FALSE(pad.start_resend_time);
        EXPECT_TRUE(pad.resend_button->Interactable());
        // Each round opens the game afresh, so the current one has to end first.
        StopGame();
    }
}

TEST_F(PasswordResetTest, PadFillsTheCellsUpToTheirNumber) {
    OtpManager& pad = OtpPageCountingFrom("in 60 s");
    pad.OnClickOnBack();  // nothing to delete
    // Buttons are indexed by their digit. Five are pressed for four cells, so the last one, 9, is
    // dropped and the code stays "3075".
    for (int digit : {3, 0, 7, 5, 9}) pad.numPadbuttons[static_cast<size_t>(digit)]->Click();
    EXPECT_EQ(pad.OTP, "3075");
    EXPECT_EQ(pad.numInput->GetText(), "3075");
    EXPECT_EQ(pad.OTPTexts[3]->GetText(), "5");
    pad.BackButton->Click();
    EXPECT_EQ(pad.numInput->GetText(), "307");
    EXPECT_EQ(pad.OTPTexts[3]->GetText(), "");
    EXPECT_TRUE(pad.numInput->readOnly);
}

TEST_F(PasswordResetTest, RefusedNumberKeepsTheFirstStep) {
    // Here success is the string "0", while the other replies in these tests carry it as a number.
    Reply("/resendOtp", R"({"status":false,"success":"0","message":"Invalid User"})");
    RegistrationManager& manager = Open();
    manager.ShowScreen(RegistrationScreens::ForgotPassword);
    app->RunFrames(3);
    Type("ForgotPassword/Emailid", "9876543210");
    Tap("ForgotPassword/Submit");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Invalid User"; }));
    EXPECT_TRUE(Active("ForgotPassword/Emailid"));
    EXPECT_FALSE(Active("ForgotPassword/EnterOtp"));
    EXPECT_EQ(BodyOf("/resendOtp"), R"({"mobile":"9876543210"})");
}

TEST_F(PasswordResetTest, VerifiedOtpLeadsToTheNewPasswordPost) {
    // Walks all three steps in one game, with a refusal before each success, because each step can
    // be reached only through the one before.
    forgot_password_controller& reset = ResetAtOtpStep();
    EXPECT_TRUE(Active("ForgotPassword/EnterOtp"));
    EXPECT_FALSE(Active("ForgotPassword/Emailid"));

    Reply("/OtpVerify", R"({"status":false,"success":0,"message":"Invalid OTP"})");
    Type("ForgotPassword/EnterOtp/Otp_input", "1111");
    Tap("ForgotPassword/EnterOtp/Submit");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Invalid OTP"; }));
    ClosePopUp();
    EXPECT_TRUE(Active("ForgotPassword/EnterOtp"));

    Reply("/OtpVerify", kOtpVerified);
    // Nothing is typed again: only the canned reply differs from the refused try.
    Tap("ForgotPassword/EnterOtp/Submit");
    ASSERT_TRUE(RunUntil([&] { return Active("ForgotPassword/ChangePassword"); }));
    // The id comes from the verify reply and is needed later as user_id in the password post.
    EXPECT_EQ(reset.userid, "31");
    EXPECT_EQ(BodyOf("/OtpVerify"), R"({"mobile":"9876543210","otp":"1111"})");
    reset.open_enterotp_screen();  // a step never goes back
    EXPECT_TRUE(Active("ForgotPassword/ChangePassword"));

    // The rows follow the order of the checks: empty, too short, then different. "abc" is just
    // long enough, so the third row gets as far as the comparison.
    const struct {
        const char* password;
        const char* confirmation;
        const char* refusal;
    } refused[] = {{"", "", "Please enter Password"},
                   {"ab", "ab", "Password must contains at least 3 characters."},
                   {"abc", "abd", "Password not match"}};
    for (const auto& c : refused) {
        Type("ForgotPassword/ChangePassword/new_password", c.password);
        Type("ForgotPassword/ChangePassword/confirm_password", c.confirmation);
        Tap("ForgotPassword/ChangePassword/Submit");
        EXPECT_EQ(PopUp(), c.refusal);
        ClosePopUp();
    }
    // The three refusals were decided on the page, so no request has gone out yet.
    EXPECT_EQ(Sent("/changePasswordv1"), 0u);

    // A reply that is no JSON is answered, and the step stays for another try.
    Reply("/changePasswordv1", "<html>bad gateway</html>");
    Type("ForgotPassword/ChangePassword/new_password", "abc");
    Type("ForgotPassword/ChangePassword/confirm_password", "abc");
    Tap("ForgotPassword/ChangePassword/Submit");
    ASSERT_TRUE(RunUntil([&] { return PopUp() == "Something went wrong"; }));
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    ClosePopUp();
    EXPECT_TRUE(Active("ForgotPassword/ChangePassword"));

    Reply("/changePasswordv1", R"({"status":true,"success":1,"message":"Password updated successfully."})");
    Tap("ForgotPassword/ChangePassword/Submit");
    // Success shows as two things together: the Login page exists and the reset page's instance is
    // gone.
    ASSERT_TRUE(RunUntil([&] { return Find("Login") && !forgot_password_controller::instance; }));
    // This post is form-encoded, unlike the JSON bodies of /resendOtp and /OtpVerify.
    EXPECT_EQ(BodyOf("/changePasswordv1"), "user_id=31&newPassword=abc&confirmPassword=abc");
    // Neither the OTP nor the new password may turn up in the captured output.
    EXPECT_FALSE(capture->Contains("1111"));
    EXPECT_FALSE(capture->Contains("newPassword=abc"));
}

// The player leaves the page while its request is out: the LoadingScreen goes with the page and the
// late reply finds nobody.
TEST_F(PasswordResetTest, RepliesAfterThePageIsGoneAreDropped) {
    forgot_password_controller& reset = ResetAtOtpStep();
    Reply("/OtpVerify", kOtpVerified);
    Type("ForgotPassword/EnterOtp/Otp_input", "1111");
    // Called directly, since Tap would run two more frames and could let the reply arrive before
    // the page is left.
    reset.varify_otp();
    RegistrationManager::instance->ShowScreen(RegistrationScreens::Login);
    app->RunFrames(3);
    EXPECT_FALSE(forgot_password_controller::instance);
    // Waits until the request has reached the server, then gives the reply a second to come back.
    // Without that wait the checks below could pass before there was anything to drop.
    ASSERT_TRUE(RunUntil([&] { return Sent("/OtpVerify") == 1; }));
    Wait(1);
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
    EXPECT_EQ(PopUp(), "");
    EXPECT_TRUE(Find("Login"));
}

}  // namespace
