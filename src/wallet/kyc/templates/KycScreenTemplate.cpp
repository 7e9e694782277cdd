/*
 * Builds the whole KYC screen as a node tree under one root: a backdrop, seven pages, the document
 * wizard's panel and a pop-up for editing one field. The script component is added before the
 * pages, because the builders store the nodes they create in its fields. Buttons and tappable rows
 * carry an event name, and one shared handler passes that name to the script's OnClickOnButton.
 * Value and status labels start empty and are filled later, so the child names given here are the
 * contract with the code that fills them. Renaming a node means changing its readers too.
 */
#include "wallet/kyc/templates/KycScreenTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "core/ui/Spinner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiBuilder.h"
#include "wallet/kyc/KYCScreenScript.h"
#include "wallet/kyc/KycBankField.h"
#include "wallet/kycwizard/templates/KycWizardTemplate.h"
#include "wallet/templates/WalletPageParts.h"

namespace {

using engine::Color;
using engine::ContentType;
using engine::TextAlign;
using engine::UiBuilder;
using engine::Vec2;
using Parts = WalletPageParts;
using Handler = WalletPageParts::Handler;

// Both colours are partly transparent, so the backdrop shows through the cards and the captions
// look softer than the values.
constexpr Color kCard = Color::FromHex(0x1c0840, 0.55f);
constexpr Color kSoftWhite = Color::FromHex(0xffffff, 0.85f);

// Creates a full-size page that starts hidden and records it in kycScreens at the index of its
// enum value, so the array must have a slot for each id passed here. The node name also comes from
// the id, through NameOf, which keeps name and index in step. The node belongs to the tree under
// root, so the returned reference stays usable after the local builder is gone. backEvent is what
// the top bar sends when the player goes back.
engine::Node& NewPage(engine::Node& root, KYCScreenScript& kyc, KYCScreens id, const std::string& title,
                      const char* backEvent, const Handler& tap) {
    auto page = UiBuilder::Child(root, std::string(NameOf(id))).Stretch().Active(false);
    kyc.kycScreens[static_cast<size_t>(id)] = engine::Ref<engine::Node>(&page.GetNode());
    Parts::TopBar(page, title, tap, backEvent);
    return page;
}

// A panel that only groups its children. Its image ignores taps, so the background does not take
// input.
UiBuilder DarkCard(engine::Node& parent, const std::string& name, Vec2 size, Vec2 at) {
    auto card = UiBuilder::Child(parent, name).Size(size).At(at).Fill(kCard, 28);
    card.GetImage().raycastTarget = false;
    return card;
}

// A white box "TextBg" holding a read-only value in its child "Text".
void ValueBox(engine::Node& parent, Vec2 size, Vec2 at) {
    // The name is fixed, so a parent should hold one value box; a second value needs a parent of
    // its own, as the Adhar and Pan rows have inside the Document card. The text is inset by 20 on
    // the left and right to keep it off the box's edge.
    auto box = UiBuilder::Child(parent, "TextBg").Size(size).At(at).Sprite("Panels/input_field");
    box.GetImage().raycastTarget = false;
    UiBuilder::Child(box, "Text").Stretch(20, 0, 20, 0).Label("", 28, Parts::kInk, TextAlign::Left);
}

// Left-aligned heading of a card or value. Every caption under a parent gets the same node name,
// which is fine for text that is set once here.
void Caption(engine::Node& parent, const std::string& text, Vec2 size, Vec2 at) {
    Parts::Label(parent, "Caption", text, 26, kSoftWhite, size, at, TextAlign::Left);
}

// Starts empty and white; text and colour depend on the record shown. The name is a parameter
// because the Document card holds two of these, "Status" and "StatusPan".
void Status(engine::Node& parent, const char* name, Vec2 at) {
    Parts::Label(parent, name, "", 26, Color::White(), {400, 40}, at, TextAlign::Left, true);
}

// The first page of the screen, and the one whose back button sends "close"; the other pages send
// "kyc_details". Three cards are stacked from top to bottom: mobile number, documents, bank
// account. With positions taken from the centre, the mobile card (height 220 at 370) ends at 260
// and the document card (height 380 at 50) starts at 240, which leaves a gap of 20. Changing one
// card's height means moving those below it.
void BuildDetails(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::Details, "KYC Details", "close", tap);
    page.SetActive(true);  // shown while the first fetch is out

    auto mobile = DarkCard(page, "MobileNo", {660, 220}, {0, 370});
    Caption(mobile, "Mobile Number", {400, 40}, {-110, 72});
    ValueBox(mobile, {420, 76}, {-100, 12});
    Status(mobile, "Status", {-110, -62});
    Parts::Raised(mobile, "Edit", "Edit", "Buttons/purple", {170, 80}, {222, 12}, "edit_mobile", tap);

    auto document = DarkCard(page, "Document", {660, 380}, {0, 50});
    Caption(document, "Documents", {400, 40}, {-110, 152});
    // Each document gets a row node of its own, so both can hold a "TextBg" without a name clash.
    // The status labels sit on the card rather than in the rows, which is why the second one needs
    // a different name.
    auto adhar = UiBuilder::Child(document, "Adhar").Size({660, 90}).At({0, 80});
    Parts::Label(adhar, "Label", "Aadhaar", 22, kSoftWhite, {120, 36}, {-250, 0}, TextAlign::Left);
    ValueBox(adhar, {300, 76}, {-40, 0});
    Parts::Raised(adhar, "View", "View", "Buttons/blue", {170, 80}, {222, 0}, "kyc_adhar", tap);
    Status(document, "Status", {-110, 12});
    auto pan = UiBuilder::Child(document, "Pan").Size({660, 90}).At({0, -62});
    Parts::Label(pan, "Label", "PAN", 22, kSoftWhite, {120, 36}, {-250, 0}, TextAlign::Left);
    ValueBox(pan, {300, 76}, {-40, 0});
    // This sends the same event as the Update button of the PAN page, so both places start the
    // same edit.
    Parts::Raised(pan, "Upload", "Upload", "Buttons/blue", {170, 80}, {222, 0}, "edit_pan", tap);
    Status(document, "StatusPan", {-110, -136});

    auto bank = DarkCard(page, "BankDetails", {660, 180}, {0, -270});
    Caption(bank, "Bank Account", {400, 40}, {-110, 52});
    ValueBox(bank, {420, 76}, {-100, -8});
    Status(bank, "Status", {-110, -62});
    Parts::Raised(bank, "Edit", "Edit", "Buttons/purple", {170, 80}, {222, -8}, "kyc_bank", tap);

    Parts::Label(page, "Note", "Bank withdrawals need your KYC to be verified.", 24, kSoftWhite, {620, 40},
                 {0, -420});
}

// A crossroads without data of its own: one button leads to entering another number, the other to
// verifying the present one.
void BuildMobileChangeOrVerify(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::MobileChangeOrVerify, "Mobile Number", "kyc_details", tap);
    Parts::Label(page, "Desc", "Change your mobile number, or verify it with a one-time password.", 30, Color::White(),
                 {600, 90}, {0, 300});
    Parts::Raised(page, "Change", "Change Number", "Buttons/purple", {420, 100}, {0, 120}, "kyc_add_mobile", tap);
    Parts::Raised(page, "Verify", "Verify Number", "Buttons/green", {420, 100}, {0, -10}, "show_verify_mobile", tap);
}

// The input is not stored in the script here, unlike the pop-up's, so its name "Mobile" is what
// identifies it. The length of 10 agrees with the description above it; change both together.
void BuildEnterMobile(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::EnterMobile, "New Number", "kyc_details", tap);
    Parts::Label(page, "Desc", "Enter your new 10 digit mobile number.", 30, Color::White(), {600, 50}, {0, 320});
    Parts::Input(page, "Mobile", "Mobile number", ContentType::IntegerNumber, 10, {540, 90}, {0, 210});
    Parts::Raised(page, "Submit", "Submit", "Buttons/green", {360, 100}, {0, 60}, "kyc_submit_mobile", tap);
}

// Entry page for the one-time password, limited to 6 characters. Submit and Resend send separate
// events, so asking for another code does not submit what has been typed.
void BuildMobileOtpVerification(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::MobileOtpVerification, "Verify Mobile", "kyc_details", tap);
    Parts::Label(page, "Desc", "Enter the OTP sent to your mobile number.", 30, Color::White(), {600, 50}, {0, 320});
    Parts::Input(page, "OTP", "OTP", ContentType::IntegerNumber, 6, {360, 90}, {0, 210});
    Parts::Raised(page, "Submit", "Verify", "Buttons/green", {360, 100}, {0, 60}, "submit_otp", tap);
    Parts::Raised(page, "Resend", "Resend OTP", "Buttons/orange", {360, 100}, {0, -70}, "resend_otp", tap);
}

// A labelled value on a document page: "NAME/Caption" and "NAME/TextBg/Text".
void DocumentValue(engine::Node& page, const std::string& name, const std::string& caption, float y) {
    // The row is named by the caller, so several values can share a page while each keeps the same
    // inner names.
    auto row = UiBuilder::Child(page, name).Size({640, 120}).At({0, y});
    Caption(row, caption, {600, 40}, {0, 36});
    ValueBox(row, {600, 76}, {0, -16});
}

// A document side: "NAME/Label" above a clipped "NAME/Mask" holding "Photo" and the indicator "Loading".
void PhotoSlot(engine::Node& page, const std::string& name, Vec2 size, Vec2 at) {
    // The slot is 64 taller than the picture to make room for the label. For a height of 220 the
    // slot is 284 high, from -142 to 142 around its centre. The mask, moved down by 32, covers
    // -142 to 78, and the label, 60 high at 112, covers 82 to 142. The two therefore never
    // overlap, whatever size is passed.
    auto slot = UiBuilder::Child(page, name).Size({size.x, size.y + 64}).At(at);
    Parts::Label(slot, "Label", "", 21, kSoftWhite, {size.x, 60}, {0, size.y / 2 + 2});
    auto mask = UiBuilder::Child(slot, "Mask").Size(size).At({0, -32}).Fill(Color::White().WithAlpha(0.2f), 20);
    mask.GetImage().raycastTarget = false;
    // Clips the photo and the loading indicator to the shape of the mask's image.
    mask.GetNode().AddComponent<engine::Mask>();
    // The photo fills the mask but keeps its own proportions, so a card of another shape is not
    // distorted. Photo and indicator both start hidden, so an empty slot shows just the pale
    // background until a picture or its address is known.
    auto photo = UiBuilder::Child(mask, "Photo").Stretch().Sprite(engine::SpriteRef()).Active(false);
    photo.GetImage().preserveAspect = true;
    photo.GetImage().raycastTarget = false;
    Spinner::Build(mask, "Loading", 70).GetNode().SetActive(false);
}

// Shows the stored Aadhaar record: number, name, and the two sides next to each other. The slots
// are 300 wide at -160 and 160, which leaves 20 between them. "Desc" starts empty and has room for
// several lines.
void BuildAdhar(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::Adhar, "Aadhaar Card", "kyc_details", tap);
    DocumentValue(page, "AdharNo", "Aadhaar Number", 440);
    DocumentValue(page, "AdharName", "Name on the card", 310);
    PhotoSlot(page, "AdharFront", {300, 220}, {-160, 90});
    PhotoSlot(page, "AdharBack", {300, 220}, {160, 90});
    Parts::Label(page, "Desc", "", 28, Color::White(), {600, 130}, {0, -140});
    Parts::Raised(page, "Update", "Update Aadhaar", "Buttons/purple", {420, 100}, {0, -300}, "edit_aadhar", tap);
}

// The counterpart of the Aadhaar page with a single photo slot, as only the front of a PAN card is
// kept.
void BuildPan(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::Pan, "PAN Card", "kyc_details", tap);
    DocumentValue(page, "PanNo", "PAN", 440);
    DocumentValue(page, "PanName", "Name on the card", 310);
    PhotoSlot(page, "PanFront", {360, 240}, {0, 80});
    Parts::Label(page, "Desc", "", 28, Color::White(), {600, 130}, {0, -150});
    Parts::Raised(page, "Update", "Update PAN", "Buttons/purple", {420, 100}, {0, -310}, "edit_pan", tap);
}

// A bank detail row: tapping it opens the field pop-up; the value shows in "NAME/Text".
void BankRow(engine::Node& page, const char* name, const std::string& caption, const KycBankField& field, float y,
             const Handler& tap) {
    // The whole row is the tap target, not just the word "Change". The event name comes from the
    // field itself, so the tap and the field it edits cannot drift apart.
    auto row = UiBuilder::Child(page, name)
                   .Size({640, 104})
                   .At({0, y})
                   .Fill(Color::White().WithAlpha(0.95f), 22)
                   .OnClick(std::string(field.eventName), tap);
    Parts::Label(row, "Caption", caption, 22, Parts::kInk.WithAlpha(0.6f), {440, 34}, {-80, 26}, TextAlign::Left);
    Parts::Label(row, "Text", "", 30, Parts::kInk, {440, 44}, {-80, -16}, TextAlign::Left, true);
    Parts::Label(row, "Change", "Change", 26, Color::FromHex(0x7c4dff), {140, 40}, {232, 0}, TextAlign::Right, true);
}

void BuildBankDetails(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    engine::Node& page = NewPage(root, kyc, KYCScreens::BankDetails, "Bank Details", "kyc_details", tap);
    Parts::Label(page, "Desc", "", 28, Color::White(), {620, 90}, {0, 455});
    // One line of the table below: the node name, the caption shown to the player, and the event
    // by which the matching KycBankField is found.
    struct Row {
        const char* name;
        const char* caption;
        const char* event;
    };
    // The order here is the order on screen. Node names are lookup keys, so their uneven spelling
    // has to be kept.
    static constexpr Row kRows[] = {{"AccountHolderName", "Account holder name", "edit_account_holder_name"},
                                    {"AccountNo", "Account number", "edit_account_no"},
                                    {"IFSC", "IFSC code", "edit_ifsc"},
                                    {"BankName", "Bank name", "edit_bank_name"},
                                    {"Bank_Address", "Bank address", "edit_bank_address"}};
    float y = 330;
    for (const Row& r : kRows) {
        // The result of ForEvent is dereferenced at once, so every event in the table must be one
        // that KycBankField knows.
        BankRow(page, r.name, r.caption, *KycBankField::ForEvent(r.event), y, tap);
        // Rows are 104 high, so a step of 124 leaves a gap of 20. The five rows land at 330, 206,
        // 82, -42 and -166; a sixth would land at -290 and run into the Submit button at -340.
        y -= 124;
    }
    Parts::Raised(page, "Submit", "Submit", "Buttons/green", {420, 100}, {0, -340}, "submit_bank_details", tap);
}

// One pop-up serves every bank field. Heading, description and input start blank because they
// depend on the row tapped. Its dark, full-size background covers the page behind it, and the
// script keeps the node, the description and the input to fill and read them.
void BuildFieldPopUp(engine::Node& root, KYCScreenScript& kyc, const Handler& tap) {
    auto popUp = UiBuilder::Child(root, "FieldPopUp").Stretch().Fill(Color::Black().WithAlpha(0.6f)).Active(false);
    kyc.fieldPopUp = engine::Ref<engine::Node>(&popUp.GetNode());
    UiBuilder::Child(popUp, "Panel").Size({640, 560}).At({0, 40}).Sprite("Panels/popup");
    auto header = UiBuilder::Child(popUp, "Header").Size({640, 90}).At({0, 270});
    Parts::Label(header, "Text", "", 36, Color::White(), {480, 60}, {0, 0}, TextAlign::Center, true);
    kyc.fieldPopUpDesc = &Parts::Label(popUp, "Desc", "", 30, Parts::kInk, {540, 80}, {0, 160});
    kyc.fieldPopUpInputField = &Parts::Input(popUp, "InputField", "", ContentType::Standard, 60, {540, 90}, {0, 50});
    Parts::Raised(popUp, "Submit", "Submit", "Buttons/green", {360, 100}, {0, -110}, "submit_field", tap);
    UiBuilder::Child(popUp, "Close").Size({84, 84}).At({290, 290}).Sprite("Buttons/close").OnClick("close_field", tap);
}

}  // namespace

// Returns a named recipe; the tree is built when the template is run on a root, and each run gets
// its own script and handler.
engine::Template KycScreenTemplate::Make() {
    return {"KYC", [](engine::Node& root) {
                root.SetName("KYC");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::KYC;
                auto& kyc = root.AddComponent<KYCScreenScript>();
                MenuBackdrop::Build(root);
                // The handler holds a Ref and tests it, so a tap that arrives after the script has
                // gone is dropped.
                const Handler tap = [self = engine::Ref<KYCScreenScript>(&kyc)](const std::string& name) {
                    if (self) self->OnClickOnButton(name);
                };
                BuildDetails(root, kyc, tap);
                BuildMobileChangeOrVerify(root, kyc, tap);
                BuildEnterMobile(root, kyc, tap);
                BuildMobileOtpVerification(root, kyc, tap);
                BuildAdhar(root, kyc, tap);
                BuildPan(root, kyc, tap);
                BuildBankDetails(root, kyc, tap);
                // The document wizard fills this panel with its own pages.
                auto wizard = UiBuilder::Child(root, "verifyAadharPanScreen").Stretch().Active(false);
                // The script keeps this panel so it can show and hide the wizard as a whole. It
                // starts hidden, and the wizard's pages live inside it, apart from kycScreens.
                kyc.verifyAadharPanScreen = engine::Ref<engine::Node>(&wizard.GetNode());
                KycWizardTemplate::Build(wizard);
                // Built after the pages and the wizard so that it lies over them.
                BuildFieldPopUp(root, kyc, tap);
            }};
}
