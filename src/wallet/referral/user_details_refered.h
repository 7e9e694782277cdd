#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordRead.h"

// One player who signed up with the local player's referral code, as "/getMyReferalcodeUsers" lists
// them. A value type.
struct user_details_refered {
    std::string user_id;
    std::string name;
    std::string signup_date;  // date and time as the server wrote it

    // The reply's list in its order; an entry that cannot be read is left out and named in `skipped`.
    // Fails when the text is not a JSON list.
    static RecordRead<std::vector<user_details_refered>> ReadList(std::string_view text,
                                                                  std::vector<std::string>& skipped);
};
