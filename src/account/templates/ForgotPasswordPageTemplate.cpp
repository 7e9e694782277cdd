/*
 * Builds the three steps of the password reset on one page. The number step comes from
 * MobilePageTemplate and sits directly on the root; the controller is added next and given its
 * nodes, then the two later steps are laid over the same area as hidden panels. The controller
 * receives a pointer to each step's nodes and fields, and the later steps' buttons send it their
 * event names.
 */
#include "account/templates/ForgotPasswordPageTemplate.h"

#include <string>

#include "account/forgot_password_controller.h"
#include "account/templates/AccountPageParts.h"
#include "account/templates/MobilePageTemplate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace {

using Parts = AccountPageParts;

// One later step: a hidden panel with the hint in place of the page's subline, a card for its
// fields, and its button bound to the controller.
engine::UiBuilder StepPanel(engine::Node& root, forgot_password_controller& controller,
                            const std::string& name, const std::string& hint, float cardHeight,
                            const std::string& caption, const std::string& event) {
    auto panel = engine::UiBuilder::Child(root, name).Stretch().Active(false);
    engine::UiBuilder::Child(panel, "Hint")
        .Size({600, 44})
        .At({0, 352})
        .Label(hint, 26, engine::Color::White().WithAlpha(0.8f));
    // Keeps the card's upper edge at 290 for any height, with the button's centre 90 below the
    // lower edge. Height 200 gives a card at 190 and a button at 0, the same places as in the
    // number step; height 290 gives 145 and -90.
    const float cardY = 290 - cardHeight / 2;
    Parts::Card(panel, {640, cardHeight}, {0, cardY});
    Parts::Raised(panel, "Submit", caption, "Buttons/green", {420, 104}, {0, cardY - cardHeight / 2 - 90})
        .GetButton()
        .Bind(event,
              [handle = engine::Ref<forgot_password_controller>(&controller)](const std::string& name) {
                  if (handle) handle->OnClickOnButton(name);
              });
    return panel;
}

}  // namespace

engine::Template ForgotPasswordPageTemplate::Make() {
    // Made once here and captured by value, because the returned template may be built long after
    // this function has ended.
    const engine::Template numberStep =
        MobilePageTemplate::Make(RegistrationScreens::ForgotPassword, "Emailid",
                                 {.headline = "Forgot password",
                                  .subline = "Enter the mobile number you signed up with",
                                  .submit = "SEND OTP"});
    return {"ForgotPassword", [numberStep](engine::Node& root) {
                // Has to run first: the lookups below search for the children it creates.
                numberStep.build(root);
                auto& controller = root.AddComponent<forgot_password_controller>();
                // These are the parts that belong to the number step alone. The headline, the logo
                // and the back key are left out, so they can stay in view through all steps.
                for (const char* name : {"Subline", "Bg", "Emailid", "Submit"})
                    controller.forgot_password_object_enter_mobile.emplace_back(root.Find(name));
                // The result of Find is used without a check, so the name must equal the input
                // name given to MobilePageTemplate above.
                controller.mobile_no = root.Find("Emailid")->GetComponent<engine::InputField>();

                auto otp = StepPanel(root, controller, "EnterOtp", "Type the OTP we sent to your mobile", 200,
                                     "VERIFY OTP", "verify_otp");
                controller.enter_otp_screen = &otp.GetNode();
                // The field is a child of the panel, not of the card, so its y is the card's
                // centre, 190, rather than 0.
                controller.Otp_input =
                    &Parts::Input(otp, "Otp_input", "OTP", engine::ContentType::IntegerNumber, 6, 190);

                auto change = StepPanel(root, controller, "ChangePassword", "Choose a new password", 290,
                                        "UPDATE PASSWORD", "change_password");
                controller.change_password_screen = &change.GetNode();
                // The card is centred at 145, so the fields at 200 and 90 lie 55 above and below
                // its middle.
                controller.new_password = &Parts::Input(change, "new_password", "New password",
                                                        engine::ContentType::Password, 32, 200);
                controller.confirm_password =
                    &Parts::Input(change, "confirm_password", "Confirm new password",
                                  engine::ContentType::Password, 32, 90);
            }};
}
