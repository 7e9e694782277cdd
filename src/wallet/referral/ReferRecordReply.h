#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordRead.h"

// The "/myReferrRecord" reply and the rows the referral record shows for it. Amounts are whole rupees;
// one that is not a whole number is left out (with its row), so an odd entry hides nothing else.
// A value type, read once per reply.
struct ReferRecordReply {
    struct Entry {
        std::string referralUser;
        std::optional<int32_t> referalAmountRegister;  // rupees
        std::optional<int32_t> referalAmountPlayGame;  // rupees
        std::string matches;                           // the referred user's match count, as sent
    };
    // One row of the record, in the texts its children show.
    struct Row {
        std::string Amount;  // "+" and the rupees
        std::string matces;
        std::string player;
        std::string status;  // "matces/status": "My SignUp Bonus", "Register" or "Playgame"
        bool operator==(const Row&) const = default;
    };

    std::optional<int32_t> success;    // 1: the record is meant to be shown
    std::optional<int32_t> singupAmt;  // rupees, from the first entry
    std::vector<Entry> result;
    std::vector<std::string> skipped;  // every amount left out, and why

    // Fails only when the text is not a JSON object or "result" is not a list.
    static RecordRead<ReferRecordReply> Read(std::string_view text);
    // The sign-up row (named after the local player) when its bonus is above 0, then per entry its
    // Register row and its Playgame row when those are above 0.
    std::vector<Row> Rows(const std::string& localUserName) const;
};
