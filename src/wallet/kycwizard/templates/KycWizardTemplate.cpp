/*
 * Lays out the wizard's pages and wires them to one KYCVerification. Build adds that component
 * first, because the page builders store the texts, inputs, images and nodes they create straight
 * into its fields. Control comes back through Call, whose handlers hold an engine::Ref to the
 * wizard and do nothing once it is gone. The exception is the Switch button, which talks to
 * WebCamera directly. Frames made by Photo are found again through the image's parent, so the
 * nesting of frame and picture matters to the capture page.
 */
#include "wallet/kycwizard/templates/KycWizardTemplate.h"

#include <functional>
#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/kycwizard/KYCVerification.h"
#include "wallet/kycwizard/WebCamera.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = WalletPageParts;
using Screen = KYCVerification::KYCScreen;
using Wizard = engine::Ref<KYCVerification>;

constexpr Color kPhotoBackground = Color::FromHex(0x1b0a3d);

// A handler for a button that calls the wizard while it lives.
Parts::Handler Call(const Wizard& wizard, std::function<void(KYCVerification&)> call) {
    // Captures the Ref by value, since the handler runs long after Build has returned. The
    // handler's string argument is not used.
    return [wizard, call = std::move(call)](const std::string&) {
        if (wizard) call(*wizard);
    };
}

engine::Node& NewPage(engine::Node& panel, KYCVerification& wizard, Screen id, const char* name) {
    // Pages start hidden and nothing in the builders shows one; that is left to the wizard.
    auto page = UiBuilder::Child(panel, name).Stretch(0, 0, 0, 128).Active(false);
    // The slot is the enum's own value, so KYCScreen must keep running from 0 to kScreenCount - 1.
    // SelectID lands in slot 0, Preview in slot 4.
    wizard.screens[static_cast<size_t>(id)] = engine::Ref<engine::Node>(&page.GetNode());
    return page;
}

engine::Text& Heading(engine::Node& page, const std::string& text) {
    return Parts::Label(page, "Heading", text, 38, Color::White(), {640, 130}, {0, 460}, TextAlign::Center, true);
}

// A framed picture with its caption above; returns the image.
engine::Image& Photo(engine::Node& parent, const std::string& name, const std::string& caption, engine::Vec2 size,
                     engine::Vec2 at, engine::Text** captionText = nullptr) {
    auto frame = UiBuilder::Child(parent, name).Size(size).At(at).Fill(kPhotoBackground, 16);
    // The frame and the picture are only looked at, so neither takes touches.
    frame.GetImage().raycastTarget = false;
    // A label is made for a caption, or for a caller that wants to fill it later: the preview's
    // front photo passes no caption but asks for the text. Its height is half the frame plus 26,
    // so a frame 270 high has its caption centred at 161.
    if (captionText || !caption.empty()) {
        auto& label = Parts::Label(frame, "Label", caption, 26, Color::White(), {size.x, 40}, {0, size.y / 2 + 26});
        if (captionText) *captionText = &label;
    }
    // Blank until a picture comes; the cover or the first camera frame hides that.
    auto picture = UiBuilder::Child(frame, "Photo").Stretch(8, 8, 8, 8).Sprite({});
    // The caller gets the inner picture, not the frame. Code that needs the frame, as the capture
    // page does for its button and cover, must go through GetNode().Parent().
    engine::Image& image = picture.GetImage();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void BuildSelectId(engine::Node& panel, KYCVerification& wizard, const Wizard& self) {
    engine::Node& page = NewPage(panel, wizard, Screen::SelectID, "SelectID");
    Heading(page, "Which document do you want to submit?");
    // The numbers given to OnSelectID are the values of KYCVerification::IDType, 0 for Aadhaar and
    // 1 for PAN, and must change together with it.
    Parts::Raised(page, "Aadhaar", "Aadhaar Card", "Buttons/green", {420, 110}, {0, 120}, "kyc_select_aadhaar",
                  Call(self, [](KYCVerification& w) { w.OnSelectID(0); }));
    Parts::Raised(page, "Pan", "PAN Card", "Buttons/blue", {420, 110}, {0, -20}, "kyc_select_pan",
                  Call(self, [](KYCVerification& w) { w.OnSelectID(1); }));
}

void BuildFieldPopup(engine::Node& panel, KYCVerification& wizard, const Wizard& self) {
    engine::Node& page = NewPage(panel, wizard, Screen::FieldPopup, "FieldPopup");
    auto card = Parts::Card(page, "Card", {640, 420}, {0, 200});
    // Heading and input start blank because the page serves both the document number and the
    // holder's name; isEnteringName tells which one is being asked for.
    wizard.fieldHeading =
        &Parts::Label(card, "Heading", "", 32, Parts::kInk, {580, 120}, {0, 120}, TextAlign::Center, true);
    wizard.fieldInput = &Parts::Input(card, "Input", "", engine::ContentType::Standard, 0, {560, 90}, {0, 0});
    Parts::Raised(card, "Submit", "Submit", "Buttons/green", {320, 100}, {0, -130}, "kyc_field_submit",
                  Call(self, [](KYCVerification& w) { w.OnFieldSubmit(); }));
}

void BuildCaptureType(engine::Node& panel, KYCVerification& wizard, const Wizard& self) {
    engine::Node& page = NewPage(panel, wizard, Screen::CaptureType, "CaptureType");
    Heading(page, "");
    // Both buttons lead to the same handler; true means the camera, false the gallery.
    Parts::Raised(page, "Camera", "Use Camera", "Buttons/green", {420, 110}, {0, 120}, "kyc_use_camera",
                  Call(self, [](KYCVerification& w) { w.OnSelectCaptureType(true); }));
    Parts::Raised(page, "Gallery", "From Gallery", "Buttons/purple", {420, 110}, {0, -20}, "kyc_use_gallery",
                  Call(self, [](KYCVerification& w) { w.OnSelectCaptureType(false); }));
}

void BuildCaptureScreen(engine::Node& panel, KYCVerification& wizard, const Wizard& self) {
    engine::Node& page = NewPage(panel, wizard, Screen::CaptureScreen, "CaptureScreen");
    wizard.captureHeading = &Heading(page, "");

    auto camera = UiBuilder::Child(page, "Camera").Size({540, 405}).At({0, 190});
    // The component sits on the outer node, above the framed picture. Hiding the outer node stops
    // the camera through WebCamera::OnDisable, while hiding just the frame takes away the picture
    // and its Switch button and leaves the component running.
    auto& live = camera.GetNode().AddComponent<WebCamera>();
    // Where the live picture would be, a word on the gallery; the wizard shows one of the two.
    Parts::Label(camera, "GalleryHint", "Tap Upload New Image and choose a clear photo of the card.", 30,
                 Color::White().WithAlpha(0.8f), {480, 200}, {0, 0})
        .GetNode()
        .SetActive(false);
    engine::Image& preview = Photo(camera, "Preview", "", {540, 405}, {0, 0});
    // Must be set before a capture can work: without rawimage, TakePic returns null even when
    // frames arrive.
    live.rawimage = &preview;
    wizard.webCamera = engine::Ref<WebCamera>(&live);
    // The switch sits on the live picture, so it goes with it when the gallery is used.
    Parts::Raised(*preview.GetNode().Parent(), "Switch", "Switch", "Buttons/square_purple", {150, 70},
                  {180, 150}, "kyc_toggle_camera", [camera = engine::Ref<WebCamera>(&live)](const std::string&) {
                      if (camera) camera->ToggleCamera();
                  });

    engine::Image& captured = Photo(page, "Captured", "Your photo", {360, 270}, {0, -190});
    wizard.capturedImage = &captured;
    // The cover is added to the frame after the picture and with the same insets of 8, so it hides
    // exactly the picture's area. Its fill matches the frame, which makes an empty slot look like
    // plain background with a word on it.
    auto cover = UiBuilder::Child(*captured.GetNode().Parent(), "HideCapture").Stretch(8, 8, 8, 8).Fill(kPhotoBackground);
    cover.GetImage().raycastTarget = false;
    Parts::Label(cover, "Text", "No photo yet", 28, Color::White().WithAlpha(0.7f), {360, 50}, {0, 0});
    wizard.hideCapture = engine::Ref<engine::Node>(&cover.GetNode());

    auto capture = Parts::Raised(page, "Capture", "", "Buttons/orange", {310, 100}, {-165, -440}, "kyc_capture",
                                 Call(self, [](KYCVerification& w) { w.OnClickOnCapture(); }));
    // Relies on Parts::Raised naming its caption node "Text"; the result is used without a null
    // check, so renaming that node there breaks this line. The wizard keeps the pointer so that
    // the caption can change with the way of capture.
    wizard.captureBtText = capture.GetNode().Find("Text")->GetComponent<engine::Text>();
    wizard.captureBtText->SetText("Capture New Image");
    wizard.captureBtText->fontSize = 26;
    auto next = Parts::Raised(page, "Continue", "Continue", "Buttons/green", {310, 100}, {165, -440}, "kyc_continue",
                              Call(self, [](KYCVerification& w) { w.OnClickOnContinue(); }));
    // Kept so that the wizard can switch Continue on and off.
    wizard.continueButton = &next.GetButton();
}

void BuildPreview(engine::Node& panel, KYCVerification& wizard, const Wizard& self) {
    engine::Node& page = NewPage(panel, wizard, Screen::Preview, "Preview");
    Heading(page, "Check your details");
    auto card = Parts::Card(page, "Details", {640, 200}, {0, 300});
    // The label is left blank because its wording depends on the document chosen, while the name
    // label below is the same for both.
    wizard.previewIDLabel =
        &Parts::Label(card, "IDLabel", "", 28, Parts::kInk.WithAlpha(0.7f), {240, 50}, {-180, 45}, TextAlign::Left);
    wizard.previewIDNumber =
        &Parts::Label(card, "IDNumber", "", 30, Parts::kInk, {340, 50}, {120, 45}, TextAlign::Left, true);
    Parts::Label(card, "NameLabel", "Name :-", 28, Parts::kInk.WithAlpha(0.7f), {240, 50}, {-180, -45},
                 TextAlign::Left);
    wizard.previewIDName =
        &Parts::Label(card, "IDName", "", 28, Parts::kInk, {340, 84}, {120, -45}, TextAlign::Left, true);  // two lines

    // Side by side and centred, so the PAN's one photo sits in the middle.
    auto photos = UiBuilder::Child(page, "Photos").Size({660, 230}).At({0, -10});
    auto& row = photos.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
    // Two frames of 310 and one gap of 30 take 650 of the row's 660, so both photos fit at full
    // width.
    row.spacing = 30;
    row.fitContent = true;
    row.controlChildHeight = false;
    // The front's caption is handed to the wizard, since a front photo can be an Aadhaar or a PAN.
    // The back has a fixed caption because only the Aadhaar has a second photo.
    wizard.front = &Photo(photos, "Front", "", {310, 230}, {0, 0}, &wizard.photoLabelText);
    wizard.back = &Photo(photos, "Back", "Aadhaar Back :-", {310, 230}, {0, 0});

    Parts::Raised(page, "Submit", "Submit", "Buttons/green", {420, 110}, {0, -300}, "kyc_submit_details",
                  Call(self, [](KYCVerification& w) { w.OnSubmitDetails(); }));
}

}  // namespace

void KycWizardTemplate::Build(engine::Node& panel) {
    UiBuilder(panel).Stretch();
    MenuBackdrop::Build(panel);
    // The component has to exist before the pages are built, as each builder writes into it. The
    // Ref made from it is what the button handlers copy.
    auto& wizard = panel.AddComponent<KYCVerification>();
    const Wizard self(&wizard);
    auto bar = MenuTopBar::Build(panel, "KYC Documents");
    MenuTopBar::BackButton(bar).OnClick("kyc_wizard_close", Call(self, [](KYCVerification& w) { w.OnClickOnClose(); }));
    BuildSelectId(panel, wizard, self);
    BuildFieldPopup(panel, wizard, self);
    BuildCaptureType(panel, wizard, self);
    BuildCaptureScreen(panel, wizard, self);
    BuildPreview(panel, wizard, self);
}
