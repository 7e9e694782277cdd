#include "account/profile/ProfileForms.h"

#include "core/util/Utility.h"

std::optional<std::string> ProfileForms::ChangePasswordRefusal(std::string_view oldPassword,
                                                               std::string_view newPassword,
                                                               std::string_view confirmPassword) {
    if (!Utility::IsValidPassword(oldPassword)) return "Old password must contains atleast 3 characters";
    if (!Utility::IsValidPassword(newPassword)) return "New password must contains atleast 3 characters";
    if (newPassword != confirmPassword) return "Old and new password does not matched.";
    return std::nullopt;
}

std::optional<std::string> ProfileForms::ProfileRefusal(std::string_view name, std::string_view email,
                                                        std::string_view mobile) {
    if (name.empty()) return "Please enter valid username";
    if (!Utility::IsValidEmailId(email)) return "Please enter valid emailId";
    if (!Utility::IsValidMobileNo(mobile)) return "Please enter valid mobile number";
    return std::nullopt;
}
