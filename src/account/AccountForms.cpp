/*
 * Judges the account forms by running the checks one after another and returning at the first
 * failure, so the order of the ifs decides which text the player sees when several fields are
 * wrong. An empty optional means the form may be sent. RegistrationManager shows the sign-up,
 * login, OTP and mobile texts as they stand, so the wording here is what the player reads.
 */
#include "account/AccountForms.h"

#include "core/util/Utility.h"

namespace {

constexpr const char* kAcceptTerms = "Please accept Terms and Conditions";
constexpr const char* kShortPassword = "Password length should be atleast of 3 characters";

}  // namespace

std::optional<std::string> AccountForms::SignUpRefusal(const SignUp& form, bool isTermsAccepted) {
    if (!isTermsAccepted) return kAcceptTerms;
    if (!Utility::IsValidUserName(form.name)) return "Please enter user name";
    if (!Utility::IsValidPassword(form.password)) return kShortPassword;
    // Compared only after the password itself has passed, so a short password is named first even
    // when the two also differ.
    if (form.password != form.repassword) return "Password dose not match";
    if (!Utility::IsValidMobileNo(form.mobile)) return "Mobile no should be atleast of 10 numbers";
    return std::nullopt;
}

std::optional<std::string> AccountForms::LoginRefusal(std::string_view mobile, std::string_view password,
                                                      bool isTermsAccepted) {
    if (!isTermsAccepted) return kAcceptTerms;
    if (!Utility::IsValidMobileNo(mobile)) return "Please enter correct mobile no";
    if (!Utility::IsValidPassword(password)) return kShortPassword;
    return std::nullopt;
}

std::optional<std::string> AccountForms::OtpRefusal(std::string_view otp) {
    // Only emptiness is refused here; whether the code is right is for the server to say.
    if (otp.empty()) return "Please enter valid OTP";
    return std::nullopt;
}

std::optional<std::string> AccountForms::NewPasswordRefusal(std::string_view password,
                                                            std::string_view confirmation) {
    // An empty password gets its own text, ahead of the length check.
    if (password.empty()) return "Please enter Password";
    // The bound of every other password check and of the server's reset.
    if (!Utility::IsValidPassword(password)) return "Password must contains at least 3 characters.";
    if (password != confirmation) return "Password not match";
    return std::nullopt;
}

std::optional<std::string> AccountForms::MobileRefusal(std::string_view mobile) {
    if (!Utility::IsValidMobileNo(mobile)) return "Please enter correct mobile number.";
    return std::nullopt;
}
