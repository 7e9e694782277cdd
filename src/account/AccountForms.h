#pragma once

#include <optional>
#include <string>
#include <string_view>

// The checks the Registration screen's forms run before anything is sent, in the order the player
// meets them; each answers the refusal text of the first failed check, or none. Stateless.
class AccountForms {
public:
    struct SignUp {
        std::string name;
        std::string mobile;
        std::string password;
        std::string repassword;
    };

    static std::optional<std::string> SignUpRefusal(const SignUp& form, bool isTermsAccepted);
    static std::optional<std::string> LoginRefusal(std::string_view mobile, std::string_view password,
                                                   bool isTermsAccepted);
    static std::optional<std::string> OtpRefusal(std::string_view otp);
    // The reset's new password and its confirmation.
    static std::optional<std::string> NewPasswordRefusal(std::string_view password,
                                                         std::string_view confirmation);
    // The pages that ask only for a mobile number.
    static std::optional<std::string> MobileRefusal(std::string_view mobile);
};
