#pragma once

#include <optional>
#include <string_view>

// The small replies the menu reads at start and after a referral credit. Stateless; a reply that is
// not what is expected reads as "nothing to do".
class StartupReplies {
public:
    // "/getMaintainance": "status" true and the first result's "maintainance" equal to "Yes".
    static bool IsUnderMaintenance(std::string_view serverResponse);
    // "/getSettings": the first result's whole "spinWheelTimer" minutes, in seconds.
    static std::optional<int> SpinWheelSeconds(std::string_view serverResponse);
    // "success" reads as the whole number 1 (the number or its text).
    static bool SuccessIsOne(std::string_view serverResponse);
};
