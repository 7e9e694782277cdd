#include "account/templates/OtpPageTemplate.h"

#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"

engine::Template OtpPageTemplate::Make() {
    return {"OTP_Verification", [](engine::Node& root) {
                using Parts = AccountPageParts;
                Parts::Page(root, RegistrationScreens::OTP_Verification, "Verify your number",
                            "Enter the one-time password we sent by SMS");
                auto card = Parts::Card(root, {640, 220}, {0, 170});
                Parts::Input(root, "Otp", "One-time password", engine::ContentType::IntegerNumber, 6, 170);
                engine::UiBuilder::Child(card, "Hint")
                    .Size({560, 40})
                    .At({0, -80})
                    .Label("Didn't get it? Ask for a new one below.", 24, engine::Color::FromHex(0x7a6a99));
                Parts::Raised(root, "Submit", "VERIFY", "Buttons/green", {420, 104}, {0, -20});
                Parts::Raised(root, "Resend", "RESEND OTP", "Buttons/orange", {420, 104}, {0, -150});
                Parts::Link(root, "ChangeEmailId", "Change mobile number", {420, 50}, {0, -270}, 30);
                Parts::Link(root, "Login", "Back to log in", {420, 50}, {0, -340}, 30);
            }};
}
