/*
 * Builds the code-entry page: a row of digit cells, an on-screen number pad, and a resend button
 * with its countdown text. The OtpManager is added to the root before these parts, because each
 * builder stores its widgets in it. Pad keys only carry an event name and are handed over as
 * buttons; the Edit link is the one control bound to the manager here.
 */
#include "account/templates/OtpPageTemplate.h"

#include <string>

#include "account/OtpManager.h"
#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Sets both the field's character limit and the number of cells, so the two always agree. The cell
// offsets are worked out for four and need changing with it.
constexpr int kOtpLength = 4;
constexpr engine::Color kInk = engine::Color::FromHex(0x2a0f5c);
constexpr engine::Color kKeyFace = engine::Color::FromHex(0xf3eefc);

// A white pad key with a purple caption; the pad's owner adds what it does.
engine::Button& PadKey(engine::Node& pad, const std::string& name, const std::string& caption,
                       const std::string& event, engine::Vec2 at) {
    auto key = engine::UiBuilder::Child(pad, name)
                   .Size({172, 84})
                   .At(at)
                   .Fill(kKeyFace, 18)
                   .Label(caption, 40, kInk, engine::TextAlign::Center, true);
    auto& button = key.GetNode().AddComponent<engine::Button>();
    // Only the name is set; no callback is attached here.
    button.eventName = event;
    return button;
}

void BuildCells(engine::Node& root, OtpManager& pad) {
    // The field is the row behind the cells; the cells show its digits, so its own text is not drawn.
    auto& field =
        AccountPageParts::Input(root, "Otp", "", engine::ContentType::IntegerNumber, kOtpLength, 210);
    // Digits come from the pad, so the field itself takes no typing.
    field.readOnly = true;
    field.textColor = engine::Color::Clear();
    pad.numInput = &field;
    // The cells become children of the field's own node and are placed from its centre.
    engine::Node& row = *root.Find("Otp");
    for (int i = 0; i < kOtpLength; ++i) {
        auto cell = engine::UiBuilder::Child(row, "Cell" + std::to_string(i))
                        .Size({96, 72})
                        .At({-174.0f + 116.0f * static_cast<float>(i), 0})
                        .Fill(kKeyFace, 14)
                        .Label("", 44, kInk, engine::TextAlign::Center, true);
        cell.GetImage().raycastTarget = false;
        // Filled from left to right, so OTPTexts[i] shows the digit at position i.
        pad.OTPTexts.emplace_back(&cell.GetText());
    }
}

void BuildPad(engine::Node& root, OtpManager& pad) {
    auto keys = engine::UiBuilder::Child(root, "NumPad").Size({560, 380}).At({0, -30});
    keys.Fill(engine::Color::White().WithAlpha(0.96f), 28);
    keys.GetImage().raycastTarget = false;
    // Turns a column and a row, both counted from the upper left, into an offset from the pad's
    // centre: (0, 0) gives (-184, 138) and (2, 3) gives (184, -138).
    auto at = [](int column, int row) {
        return engine::Vec2{-184.0f + 184.0f * static_cast<float>(column),
                            138.0f - 92.0f * static_cast<float>(row)};
    };
    // Starting at 0 makes numPadbuttons[d] the key for digit d, although 0 is drawn last. Digits 1
    // to 9 fill three rows: 7 gives column 6 % 3 = 0 and row 6 / 3 = 2. Zero stands apart in the
    // middle of the fourth row, as the formula would give it a negative column.
    for (int digit = 0; digit <= 9; ++digit) {
        const bool zero = digit == 0;
        const std::string text = std::to_string(digit);
        pad.numPadbuttons.emplace_back(&PadKey(keys, "Key" + text, text, "digit" + text,
                                               zero ? at(1, 3) : at((digit - 1) % 3, (digit - 1) / 3)));
    }
    // Takes the right end of the fourth row, beside the zero; the left end stays empty. It is kept
    // apart from the digit list so that the list's indexes remain digits.
    pad.BackButton = &PadKey(keys, "BackButton", "⌫", "delete", at(2, 3));
}

void BuildResend(engine::Node& root, OtpManager& pad) {
    // An outlined pill: the outline and the caption take the countdown's colours.
    auto resend = engine::UiBuilder::Child(root, "Resend")
                      .Size({300, 76})
                      .At({-90, -370})
                      .Fill(engine::Color::Black(), 38);
    auto& button = resend.GetNode().AddComponent<engine::Button>();
    // The inset of 4 leaves a rim of the outer image visible, and that rim is the outline. The
    // radius of 34 is the outer 38 less the inset, which keeps the rim even around the ends.
    auto face = engine::UiBuilder::Child(resend, "Face").Stretch(4, 4, 4, 4).Fill(engine::Color::White(), 34);
    face.GetImage().raycastTarget = false;
    auto caption = engine::UiBuilder::Child(resend, "Text")
                       .Stretch()
                       .Label("RESEND OTP", 30, engine::Color::Black(), engine::TextAlign::Center, true);
    pad.resend_button = &button;
    // This is the outer image, so a colour set on it changes the outline and leaves the white face
    // alone.
    pad.resend_button_image = &resend.GetImage();
    pad.resend_button_text = &caption.GetText();
    auto time = engine::UiBuilder::Child(root, "ResendTime")
                    .Size({200, 60})
                    .At({170, -370})
                    .Label("in 60 s", 30, engine::Color::White(), engine::TextAlign::Left, true);
    pad.resend_time = &time.GetText();
}

}  // namespace

engine::Template OtpPageTemplate::Make() {
    return {"OTP_Verification", [](engine::Node& root) {
                using Parts = AccountPageParts;
                Parts::Page(root, RegistrationScreens::OTP_Verification, "Verify your number", "");
                // Must come before the builders below, which write into its fields.
                auto& pad = root.AddComponent<OtpManager>();
                auto line = engine::UiBuilder::Child(root, "Discription")
                                .Size({600, 84})
                                .At({0, 330})
                                .Label("", 26, engine::Color::White().WithAlpha(0.85f));
                // Starts with no text; the manager holds the pointer through which the line can be
                // filled.
                pad.Discription = &line.GetText();
                Parts::Link(root, "EditMobile", "Edit", {90, 40}, {160, 312}, 26)
                    .OnClick("edit_mobile", [handle = engine::Ref<OtpManager>(&pad)](const std::string&) {
                        if (handle) handle->OnClickBak();
                    });
                BuildCells(root, pad);
                BuildPad(root, pad);
                Parts::Raised(root, "Submit", "VERIFY", "Buttons/green", {420, 100}, {0, -270});
                BuildResend(root, pad);
                Parts::Link(root, "ChangeEmailId", "Change mobile number", {340, 50}, {-170, -470}, 28);
                Parts::Link(root, "Login", "Back to log in", {300, 50}, {180, -470}, 28);
            }};
}
