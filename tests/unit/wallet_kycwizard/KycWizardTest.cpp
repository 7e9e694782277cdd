// The document wizard on a panel of its own: entries, both photo sources, the form and its reply.

#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "unit/wallet_kycwizard/KycWizardFixture.h"

namespace kycwizardtest {
namespace {

using Page = KYCVerification::KYCScreen;

// Leaves the wizard halfway, with a PAN number entered and the name page open, and opens it again
// for the other document. Anything that survived from the first round would show in the heading,
// the keyboard type, the kept number or the form.
TEST_F(KycWizardTest, EachOpeningStartsOnTheNumberWithANewForm) {
    Open(1);
    EXPECT_TRUE(Showing(Page::FieldPopup));
    EXPECT_EQ(Wizard().idType, KYCVerification::IDType::PAN);
    EXPECT_EQ(Wizard().fieldHeading->GetText(), "Please Enter Your PAN Number");
    EXPECT_EQ(Wizard().fieldInput->placeholder, "Enter ID Number");
    EXPECT_EQ(Wizard().fieldInput->contentType, engine::ContentType::Alphanumeric);
    Enter(kPanNo);
    EXPECT_EQ(Wizard().fieldHeading->GetText(), "Please enter your name as shown on your PAN Card");
    EXPECT_EQ(Wizard().fieldInput->placeholder, "Enter Name");
    // Number and name share one field, so it has to be emptied in between or the number would
    // stand there as the name.
    EXPECT_EQ(Wizard().fieldInput->GetText(), "");

    Wizard().OnClickOnClose();
    Wait(0.6);
    Open(0);
    EXPECT_EQ(Wizard().idType, KYCVerification::IDType::Aadhaar);
    EXPECT_EQ(Wizard().fieldHeading->GetText(), "Please Enter Your 12 Digit Aadhaar Number");
    EXPECT_EQ(Wizard().fieldInput->contentType, engine::ContentType::IntegerNumber);
    EXPECT_FALSE(Wizard().isEnteringName);
    EXPECT_EQ(Wizard().idNumber, "");
    // Nothing but the player's id and mobile number: the later steps add their fields to this.
    const engine::HttpFields fresh = {{"userId", "42"}, {"mobile", "9876543210"}};
    EXPECT_EQ(Wizard().form, fresh);
}

// A refused entry has to leave the wizard where it was. isEnteringName shows this for the numbers,
// and the visible page shows it for the name.
TEST_F(KycWizardTest, NumbersAndNamesAreCheckedBeforeTheyAreKept) {
    struct Case {
        int selectId;
        std::string number;
        bool accepted;
    };
    // The refused Aadhaar numbers have 11 digits, a letter in the last place and 13 digits. The
    // accepted PANs have six letters and four digits in three arrangements. One refused PAN has
    // the right length but five digits; the other is a character short.
    const std::vector<Case> cases = {
        {0, "23456789012", false},   {0, "23456789012a", false}, {0, "2345678901234", false},
        {0, "234567890123", true},   {1, "QWERT9876Z", true},    {1, "9876QWERTZ", true},
        {1, "Z9876QWERT", true},     {1, "QWER98765Z", false},   {1, "QWERT9876", false},
    };
    for (const Case& c : cases) {
        Open(c.selectId);
        Enter(c.number);
        const std::string refusal = "Please enter valid " + std::string(c.selectId == 0 ? "Aadhaar" : "PAN") + " number.";
        // Checks both directions at once: the refusal must appear for a bad number and must not
        // appear for a good one.
        EXPECT_EQ(PopUp() == refusal, !c.accepted) << c.number;
        EXPECT_EQ(Wizard().isEnteringName, c.accepted) << c.number;
        // CloseOk asserts that a message is open, so it is called just after a refusal.
        if (!c.accepted) CloseOk();
        // Hides the panel directly, so the next Open counts as a new opening and starts on the
        // number page again.
        panelNode->SetActive(false);
    }

    Open(0);
    Enter(kAadhaarNo);
    Enter("");
    EXPECT_EQ(PopUp(), "Please enter valid name.");
    EXPECT_TRUE(Showing(Page::FieldPopup));
    CloseOk();
    // A single letter is enough for a name; the empty one before it is refused.
    Enter("A");
    EXPECT_EQ(Wizard().idName, "A");
    EXPECT_TRUE(Showing(Page::CaptureType));
    EXPECT_EQ(Wizard().screens[2]->Find("Heading")->GetComponent<engine::Text>()->GetText(),
              "Choose how to submit your Aadhaar card");
}

// The long way through the wizard: one capture page used twice, then the preview, the form and the
// reply. The reply is set before the first step, so it is ready when the form goes out.
TEST_F(KycWizardTest, AadhaarByCameraTakesFrontThenBackAndSendsTheFormInOrder) {
    Reply(kAddKyc, R"({"status":true,"success":"1","message":"KYC details submitted successfully"})");
    ToCapture(0, true);
    ASSERT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_EQ(Heading(), "Capture front side of your Aadhaar Card");
    EXPECT_EQ(Wizard().captureBtText->GetText(), "Capture New Image");
    EXPECT_TRUE(Camera().IsPlaying());
    EXPECT_TRUE(app->Cameras().IsPlaying());
    // Continue stays off until a picture is there, and hideCapture covers the place where it will
    // be shown. Both change with the capture below.
    EXPECT_FALSE(ContinueEnabled());
    EXPECT_TRUE(Wizard().hideCapture->ActiveSelf());

    Wizard().OnClickOnCapture();
    EXPECT_TRUE(ContinueEnabled());
    EXPECT_FALSE(Wizard().hideCapture->ActiveSelf());
    ASSERT_TRUE(Wizard().adharFrontTex);
    // The page shows the kept texture itself, not a copy, so what the player sees is what will be
    // sent.
    EXPECT_EQ(Wizard().capturedImage->Sprite().texture, Wizard().adharFrontTex);
    Wizard().OnClickOnContinue();
    app->RunFrames(2);
    // The same page comes up again for the back. Continue has to be off once more, or the front's
    // picture would let the player skip the back.
    EXPECT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_EQ(Heading(), "Capture back side of your Aadhaar Card");
    EXPECT_FALSE(ContinueEnabled());
    EXPECT_TRUE(Camera().IsPlaying()) << "the camera keeps running for the back";

    Wizard().OnClickOnCapture();
    Wizard().OnClickOnContinue();
    app->RunFrames(2);
    ASSERT_TRUE(Showing(Page::Preview));
    EXPECT_FALSE(app->Cameras().IsPlaying()) << "a page without the camera stops it";
    EXPECT_EQ(Wizard().previewIDLabel->GetText(), "Aadhaar No. :-");
    EXPECT_EQ(Wizard().previewIDNumber->GetText(), kAadhaarNo);
    EXPECT_EQ(Wizard().previewIDName->GetText(), kHolder);
    EXPECT_EQ(Wizard().photoLabelText->GetText(), "Aadhaar Front :-");
    // The place for a second photo is shown for Aadhaar; for a PAN card it is hidden.
    EXPECT_TRUE(Wizard().screens[4]->Find("Photos/Back")->ActiveSelf());
    EXPECT_EQ(Wizard().back->Sprite().texture, Wizard().adharBackTex);

    // Drops the log so far, so the search below looks at the lines of the submission.
    capture->Clear();
    Wizard().OnSubmitDetails();
    // Waits for both ends: the form at the server and the message that follows the reply.
    ASSERT_TRUE(RunUntil([&] { return !SentForms().empty() && MessageScript::instance; }));
    const auto form = SentForms().front();
    std::vector<std::string> names;
    for (const auto& [name, value] : form) names.push_back(name);
    // The two fields of a fresh form come first, then the photos, then name and number, although
    // these were typed before the photos were taken.
    EXPECT_EQ(names, (std::vector<std::string>{"userId", "mobile", "aadharFrontImg", "aadharBackImg",
                                               "aadharUserName", "aadharNo"}));
    EXPECT_EQ(Field(form, "aadharNo"), kAadhaarNo);
    EXPECT_EQ(Field(form, "aadharUserName"), kHolder);
    // Repeats the wizard's encoding, PNG and then Base64, and compares the whole text. This relies
    // on the encoder giving the same bytes for the same texture.
    const auto png = engine::PngEncoder::Encode(*Wizard().adharBackTex);
    EXPECT_EQ(Field(form, "aadharBackImg"), engine::Base64::Encode(*png));
    EXPECT_EQ(server.Requests().back().Header("x-access-token"), "ludo-dev-token");

    // The log must not give away the number, the name or the photo. The first 40 characters of the
    // photo are enough to look for, and would also find a line that was cut short.
    for (const std::string& line : capture->Lines()) {
        EXPECT_EQ(line.find(kAadhaarNo), std::string::npos) << line;
        EXPECT_EQ(line.find(kHolder), std::string::npos) << line;
        EXPECT_EQ(line.find(Field(form, "aadharFrontImg").substr(0, 40)), std::string::npos) << line;
    }
    // Shows that the details were logged at all; without it, the loop above would also pass on an
    // empty log.
    EXPECT_TRUE(capture->Contains("KYC details = "));

    EXPECT_EQ(PopUp(), "KYC details submitted successfully");
    EXPECT_TRUE(panelNode->ActiveSelf()) << "the panel stays until OK";
    CloseOk();
    Wait(0.6);
    EXPECT_FALSE(panelNode->ActiveSelf());
    EXPECT_TRUE(Shows(MainMenuScreens::MainMenu));
}

// Tries the picks in the order cancelled, unreadable and good, so Continue has to stay off through
// the first two and the wizard has to allow another try after each.
TEST_F(KycWizardTest, PanFromTheGalleryWaitsForAPictureThatLoads) {
    ToCapture(1, false);
    ASSERT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_EQ(Heading(), "Upload front side of your PAN Card");
    EXPECT_EQ(Wizard().captureBtText->GetText(), "Upload New Image");
    EXPECT_FALSE(Wizard().screens[3]->Find("Camera/Preview")->ActiveSelf());
    EXPECT_FALSE(app->Cameras().IsPlaying());

    Wizard().OnClickOnCapture();
    ASSERT_TRUE(app->Gallery().Picking());
    app->Gallery().Cancel();
    app->RunFrames(2);
    EXPECT_FALSE(ContinueEnabled()) << "a cancelled pick changes nothing";

    // A file that exists but holds no picture, so it is the decoding that fails and not the
    // opening.
    std::ofstream(dir.File("notes.txt")) << "a shopping list, not a picture";
    Wizard().OnClickOnCapture();
    Choose(dir.File("notes.txt"));
    EXPECT_FALSE(ContinueEnabled());
    EXPECT_TRUE(Wizard().hideCapture->ActiveSelf());
    EXPECT_TRUE(capture->Contains("Couldn't load texture from " + dir.File("notes.txt")));

    Wizard().OnClickOnCapture();
    // The size differs from the helper's usual 24 by 16, so a width of 30 shows that this very
    // file was loaded.
    Choose(PictureFile("pan.png", 30, 20));
    EXPECT_TRUE(ContinueEnabled());
    ASSERT_TRUE(Wizard().panTex);
    EXPECT_EQ(Wizard().panTex->width, 30);
    EXPECT_EQ(Wizard().capturedImage->Sprite().texture, Wizard().panTex);

    Wizard().OnClickOnContinue();
    app->RunFrames(2);
    ASSERT_TRUE(Showing(Page::Preview));
    EXPECT_EQ(Wizard().previewIDLabel->GetText(), "PAN No. :-");
    EXPECT_EQ(Wizard().photoLabelText->GetText(), "PAN Frontl");
    EXPECT_FALSE(Wizard().screens[4]->Find("Photos/Back")->ActiveSelf());
    EXPECT_EQ(Wizard().front->Sprite().texture, Wizard().panTex);
    // The photo enters the form when Continue is pressed, already encoded, before anything is
    // submitted.
    EXPECT_EQ(Field(Wizard().form, "panImg"), engine::Base64::Encode(*engine::PngEncoder::Encode(*Wizard().panTex)));
}

// Textures and form fields live for different lengths of time: each opening starts a new form,
// while a picture taken earlier stays in the wizard.
TEST_F(KycWizardTest, PicturesStayForTheNextOpeningButNotTheirFormFields) {
    ToCapture(1, false);
    Wizard().OnClickOnCapture();
    Choose(PictureFile("pan.png"));
    // Keeps the texture itself, so the comparison below asks for the same object and not just an
    // equal picture.
    const auto kept = Wizard().panTex;
    Wizard().OnClickOnClose();
    Wait(0.6);
    Open(1);
    EXPECT_EQ(Wizard().panTex, kept);
    EXPECT_EQ(Field(Wizard().form, "panImg"), "<absent>");
}

// The permission is set before ToCapture, since choosing the camera is what asks for it. A refusal
// must leave the player on the choice page with the other source still usable.
TEST_F(KycWizardTest, ARefusedCameraLeavesTheGalleryToChoose) {
    app->Phone().Permissions().Set(engine::AndroidBridge::kCameraPermission, engine::Permissions::State::Denied);
    ToCapture(0, true);
    app->RunFrames(4);  // the system dialog opens and is refused
    EXPECT_TRUE(Showing(Page::CaptureType));
    EXPECT_NE(PopUp().find("Camera access is not allowed"), std::string::npos) << PopUp();
    EXPECT_FALSE(app->Cameras().IsPlaying());
    CloseOk();
    Wizard().OnSelectCaptureType(false);
    app->RunFrames(2);
    EXPECT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_EQ(Heading(), "Upload front side of your Aadhaar Card");
}

// Goes through the pages by hand, because ToCapture runs several frames at the end and would skip
// past the moment when the dialog is open.
TEST_F(KycWizardTest, AGrantedCameraOpensTheCapturePageAfterTheDialog) {
    app->Phone().Permissions().Set(engine::AndroidBridge::kCameraPermission, engine::Permissions::State::Ask);
    Open(0);
    Enter(kAadhaarNo);
    Enter(kHolder);
    Wizard().OnSelectCaptureType(true);
    app->RunFrame();
    EXPECT_TRUE(app->Phone().Permissions().DialogOpen());
    EXPECT_TRUE(Showing(Page::CaptureType)) << "nothing opens before the answer";
    // Nothing in the test answers the dialog: these frames let the simulated phone grant the
    // permission and the wizard go on.
    app->RunFrames(4);
    EXPECT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_TRUE(Camera().IsPlaying());
}

// The index is set before the camera is started. Like a refusal, a missing camera keeps the choice
// page open, but with a message of its own.
TEST_F(KycWizardTest, ACameraIndexBeyondTheListSaysSoAtOnce) {
    Camera().CameraIndex = 7;
    ToCapture(0, true);
    EXPECT_TRUE(Showing(Page::CaptureType));
    EXPECT_NE(PopUp().find("No camera is available"), std::string::npos) << PopUp();
    EXPECT_FALSE(app->Cameras().IsPlaying());
}

// The limit of 64 bytes is far below 1 KB, and the message rounds it up to 1 rather than showing
// 0. The check comes at Continue, so the page stays and the form gets no photo.
TEST_F(KycWizardTest, APhotoAboveTheLimitIsRefusedBeforeSending) {
    app->Config().Set(KYCVerification::kMaxPhotoBytesSetting, 64);
    ToCapture(1, false);
    Wizard().OnClickOnCapture();
    Choose(PictureFile("big.png", 200, 120));
    Wizard().OnClickOnContinue();
    app->RunFrames(2);
    EXPECT_EQ(PopUp(), "This photo is larger than 1 KB. Please choose a smaller photo.");
    EXPECT_TRUE(Showing(Page::CaptureScreen));
    EXPECT_EQ(Field(Wizard().form, "panImg"), "<absent>");
    EXPECT_EQ(Wizard().panTex->width, 200) << "the photo keeps its full size";
}

// Starts the sending tests from a finished PAN form, which needs a single photo and no camera.
class KycSubmissionTest : public KycWizardTest {
protected:
    void ToPreview() {
        ToCapture(1, false);
        Wizard().OnClickOnCapture();
        Choose(PictureFile("pan.png"));
        Wizard().OnClickOnContinue();
        app->RunFrames(2);
        ASSERT_TRUE(Showing(Page::Preview));
    }
};

// The delay of 300 ms keeps the first request open while the second call comes in.
TEST_F(KycSubmissionTest, ASecondTapWhileTheFirstIsOutSendsNothing) {
    Reply(kAddKyc, R"({"status":true,"success":"1","message":"KYC details submitted successfully"})");
    Delay(kAddKyc, std::chrono::milliseconds(300));
    ToPreview();
    Wizard().OnSubmitDetails();
    Wizard().OnSubmitDetails();
    ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; }));
    // Gives a second request time to reach the server before the forms are counted.
    Wait(0.5);
    EXPECT_EQ(SentForms().size(), 1u);
    EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
}

// A refusal that can be read ends the wizard like a success does: its text is shown, and OK leads
// to the main menu. Without a usable reply the panel stays, as the next test shows.
TEST_F(KycSubmissionTest, ARefusalMessageStillClosesTheWizard) {
    Reply(kAddKyc, R"({"status":false,"success":"6","message":"Please verify your mobile number first"})");
    ToPreview();
    Wizard().OnSubmitDetails();
    ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; }));
    EXPECT_EQ(PopUp(), "Please verify your mobile number first");
    CloseOk();
    Wait(0.6);
    EXPECT_FALSE(panelNode->ActiveSelf());
    EXPECT_TRUE(Shows(MainMenuScreens::MainMenu));
}

TEST_F(KycSubmissionTest, NoReplyOrOfflineKeepsThePanelForAnotherTry) {
    struct Case {
        std::string reply;
        bool offline;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"", false, "Server response not found."},
        {"", true, "Internet Connection not available."},
    };
    // Called once, outside the loop, so that all the tries below send from the same form. That is
    // where repeated fields could pile up.
    ToPreview();
    for (const Case& c : cases) {
        Reply(kAddKyc, c.reply);
        // Force(true) means online, hence the negation.
        app->Network().Force(!c.offline);
        Wizard().OnSubmitDetails();
        ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; })) << c.shown;
        EXPECT_EQ(PopUp(), c.shown);
        EXPECT_FALSE(Shows(MainMenuScreens::LoadingScreen));
        CloseOk();
        EXPECT_TRUE(Showing(Page::Preview)) << c.shown;
    }
    app->Network().Force(true);
    Reply(kAddKyc, R"({"status":true,"success":"1","message":"KYC details submitted successfully"})");
    Wizard().OnSubmitDetails();
    ASSERT_TRUE(RunUntil([&] { return MessageScript::instance != nullptr; }));
    const auto forms = SentForms();
    // Three submissions but two forms: the one made offline did not reach the server.
    ASSERT_EQ(forms.size(), 2u);
    // The five are user id, mobile number, one photo, name and number. If a try added its fields
    // to those of the try before, there would be more.
    EXPECT_EQ(forms.back().size(), 5u) << "a repeated submission sends each field once";
}

// Follows one camera through switching, the L key, closing the wizard and the destruction of its
// panel. The wizard's own camera and the engine's list are both checked, since a device left
// running would not show on the page.
TEST_F(KycWizardTest, TheCameraSwitchesWrapsStopsOnLAndWithItsPage) {
    ToCapture(0, true);
    ASSERT_TRUE(Camera().IsPlaying());
    const auto first = Camera().TakePic();
    Camera().ToggleCamera();
    EXPECT_EQ(Camera().CameraIndex, 1);
    EXPECT_EQ(app->Cameras().Current(), 1u);
    // There are two cameras, so the step after index 1 wraps to 0.
    Camera().ToggleCamera();
    EXPECT_EQ(Camera().CameraIndex, 0) << "from the last camera back to the first";
    app->RunFrames(2);
    EXPECT_NE(Camera().TakePic(), first) << "frames follow the live picture";

    // A frame has to run between key down and key up, so that the press is seen while it lasts.
    app->GetInput().QueueKeyDown("l");
    app->RunFrame();
    app->GetInput().QueueKeyUp("l");
    EXPECT_FALSE(Camera().IsPlaying());
    EXPECT_FALSE(app->Cameras().IsPlaying());
    Wizard().OnClickOnCapture();
    EXPECT_TRUE(ContinueEnabled()) << "the last frame can still be kept";

    // L has stopped the camera, so it is started again; otherwise the check after closing would
    // prove nothing.
    Camera().StartCamera();
    Wizard().OnClickOnClose();
    app->RunFrame();
    EXPECT_FALSE(app->Cameras().IsPlaying()) << "closing the wizard stops the camera";
    Wait(0.6);
    ToCapture(0, true);
    // Makes sure that the camera really runs before the panel is destroyed, for the same reason.
    ASSERT_TRUE(app->Cameras().IsPlaying());
    app->GetScene().Destroy(*panelNode);
    app->RunFrames(2);
    EXPECT_FALSE(app->Cameras().IsPlaying());
    // The static pointer must be cleared with the panel, or later code would use a destroyed
    // camera through it.
    EXPECT_EQ(WebCamera::instance, nullptr);
}

}  // namespace
}  // namespace kycwizardtest
