/*
 * Numbers the pages of the Registration screen and gives each its name as text.
 */
#pragma once

#include <string_view>

// The Registration screen's pages, in the order of its page templates.
enum class RegistrationScreens {
    // The values run from 0 to 6 without a gap, so inserting a page shifts the ones after it.
    Registration = 0,
    Login,
    OTP_Verification,
    ChangeMobile,
    ForgotPassword,
    EnterMobileScreen,
    webterms,
};
// Keep equal to the number of enumerators.
constexpr int kRegistrationScreensCount = 7;

constexpr std::string_view NameOf(RegistrationScreens page) {
    switch (page) {
        case RegistrationScreens::Registration: return "Registration";
        case RegistrationScreens::Login: return "Login";
        case RegistrationScreens::OTP_Verification: return "OTP_Verification";
        case RegistrationScreens::ChangeMobile: return "ChangeMobile";
        case RegistrationScreens::ForgotPassword: return "ForgotPassword";
        case RegistrationScreens::EnterMobileScreen: return "EnterMobileScreen";
        case RegistrationScreens::webterms: return "webterms";
    }
    // Reached only by a value that matches no enumerator, such as 7 cast to the type.
    return "";
}
