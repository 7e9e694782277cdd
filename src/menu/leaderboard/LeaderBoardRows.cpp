/*
 * Turns the reply's entries into display rows, keeping the server's order and only the first entry
 * of each userId.
 */
#include "menu/leaderboard/LeaderBoardRows.h"

#include <unordered_set>

#include "core/util/DecimalText.h"

std::vector<LeaderBoardRows::Row> LeaderBoardRows::From(const std::vector<LeaderBoardDetails>& entries) {
    std::vector<Row> rows;
    std::unordered_set<int32_t> seen;
    int number = 0;
    for (const LeaderBoardDetails& entry : entries) {
        if (!seen.insert(entry.userId).second) continue;
        ++number;
        // Skipped after counting, so numbers can have gaps: winnings of 50, 0 and 20 give rows 1
        // and 3. The negated test also drops NaN.
        if (!entry.user_name || entry.user_name->empty() || !(entry.winWallet > 0)) continue;
        rows.push_back({std::to_string(number), *entry.user_name, DecimalText::GeneralNumber(entry.winWallet)});
    }
    return rows;
}
