/*
 * Lays out the login form from the shared parts, from top to bottom, and binds no clicks: the
 * child names given here are what other code finds the fields, links and buttons by.
 */
#include "account/templates/LoginPageTemplate.h"

#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"

engine::Template LoginPageTemplate::Make() {
    return {"Login", [](engine::Node& root) {
                using Parts = AccountPageParts;
                using engine::ContentType;
                Parts::Page(root, RegistrationScreens::Login, "Welcome back",
                            "Log in with your mobile number");
                // The fields are children of this card, so their offsets count from its centre: 55
                // and -55 come out at 205 and 95 on the page.
                auto card = Parts::Card(root, {640, 300}, {0, 150});
                Parts::Input(card, "Mobile", "10-digit mobile number", ContentType::IntegerNumber, 10, 55);
                Parts::Input(card, "Password", "Password", ContentType::Password, 32, -55);
                Parts::Link(root, "ForgotPassword", "Forgot password?", {300, 48}, {170, -30}, 28);
                Parts::Raised(root, "Submit", "LOG IN", "Buttons/green", {420, 104}, {0, -130});
                Parts::TermsRow(root, "Termsl", -250);
                Parts::SocialRow(root, -420);
                Parts::Link(root, "Register", "New here?  Create an account", {600, 50}, {0, -560}, 30);
            }};
}
