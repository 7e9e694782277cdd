/*
 * Builds the Registration screen's root and gives its manager a table of page templates, indexed
 * by RegistrationScreens. Make only returns a name and a build function; the components are added
 * when that function runs on a root node. The pages are stored as templates and none is built
 * here. One template class fills both ChangeMobile and EnterMobileScreen, told apart by the id and
 * the texts passed to it.
 */
#include "account/templates/RegistrationScreenTemplate.h"

#include "account/RegistrationManager.h"
#include "account/templates/ForgotPasswordPageTemplate.h"
#include "account/templates/LoginPageTemplate.h"
#include "account/templates/MobilePageTemplate.h"
#include "account/templates/OtpPageTemplate.h"
#include "account/templates/SignUpPageTemplate.h"
#include "account/templates/WebTermsPageTemplate.h"
#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

engine::Template RegistrationScreenTemplate::Make() {
    return {
        "Registration", [](engine::Node& root) {
            root.SetName("Registration");
            engine::UiBuilder(root).Stretch();
            root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::Registration;
            MenuBackdrop::Build(root);
            auto& manager = root.AddComponent<RegistrationManager>();
            // The manager sits on the same node it is given as its layer.
            manager.layer = &root;
            using enum RegistrationScreens;
            // The enum value is the index, so screens needs a slot for the highest value used
            // below. Capturing the manager by reference is enough because the lambda is used only
            // inside this build function.
            auto set = [&manager](RegistrationScreens page, engine::Template tpl) {
                manager.screens[static_cast<size_t>(page)] = std::move(tpl);
            };
            set(Registration, SignUpPageTemplate::Make());
            set(Login, LoginPageTemplate::Make());
            set(OTP_Verification, OtpPageTemplate::Make());
            set(ChangeMobile, MobilePageTemplate::Make(ChangeMobile, "Mobile",
                                                       {.headline = "Change mobile number",
                                                        .subline = "We will send a new OTP to this number",
                                                        .submit = "SEND OTP"}));
            set(ForgotPassword, ForgotPasswordPageTemplate::Make());
            set(EnterMobileScreen, MobilePageTemplate::Make(EnterMobileScreen, "Mobile",
                                                            {.headline = "Your mobile number",
                                                             .subline = "We need it to verify your account",
                                                             .submit = "CONTINUE"}));
            set(webterms, WebTermsPageTemplate::Make());
        }};
}
