#pragma once

#include <optional>
#include <string>
#include <string_view>

// The checks the account menu's password pop-up and the editable profile run before anything is sent,
// in the order the player meets them; each answers the toast of the first failed check, or none.
// Stateless.
class ProfileForms {
public:
    static std::optional<std::string> ChangePasswordRefusal(std::string_view oldPassword,
                                                            std::string_view newPassword,
                                                            std::string_view confirmPassword);
    static std::optional<std::string> ProfileRefusal(std::string_view name, std::string_view email,
                                                     std::string_view mobile);
};
