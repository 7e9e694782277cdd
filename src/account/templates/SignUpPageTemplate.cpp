/*
 * Lays out the sign-up form under the given root with the AccountPageParts helpers: the page, a
 * card with five inputs, and then the submit button, terms, social row and login link under the
 * card.
 */
#include "account/templates/SignUpPageTemplate.h"

#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"

engine::Template SignUpPageTemplate::Make() {
    return {"Registration", [](engine::Node& root) {
                using Parts = AccountPageParts;
                using engine::ContentType;
                Parts::Page(root, RegistrationScreens::Registration, "Create your account",
                            "Real-money Ludo with players across India");
                auto card = Parts::Card(root, {640, 500}, {0, 52});
                // The last arguments run 184, 92, 0, -92, -184: a row every 92 units, symmetric
                // about zero. A sixth field means spacing all of them again.
                Parts::Input(card, "Name", "Full name", ContentType::Name, 40, 184);
                Parts::Input(card, "Mobile", "10-digit mobile number", ContentType::IntegerNumber, 10, 92);
                Parts::Input(card, "Password", "Password", ContentType::Password, 32, 0);
                Parts::Input(card, "Repassword", "Confirm password", ContentType::Password, 32, -92);
                Parts::Input(card, "Refferal", "Referral code (optional)", ContentType::Alphanumeric, 20,
                             -184);
                // With positions taken as centres, the card ends at 52 - 250 = -198 and this
                // button starts at -258 + 50 = -208, a gap of 10.
                Parts::Raised(root, "Submit", "SIGN UP", "Buttons/green", {420, 100}, {0, -258});
                Parts::TermsRow(root, "Terms", -358);
                Parts::SocialRow(root, -505);
                Parts::Link(root, "Login", "Already have an account?  Log in", {600, 50}, {0, -595}, 30);
            }};
}
