/*
 * Adds up the wallet rows that pass one filter, Counts. Sum dereferences the optional amount
 * without a test of its own, so Counts must keep rejecting rows that have none.
 */
#include "core/state/ReferralEarnings.h"

#include "core/util/DecimalText.h"
#include "engine/json/JsonText.h"
#include "engine/log/Logger.h"

bool ReferralEarnings::Counts(const transaction& row) {
    // A missing referalAmountBy reads as empty and a missing netamt as 1, so neither rejects a
    // row; a missing fromUserId or amount does.
    const std::string by = row.referalAmountBy.value_or("");
    return !row.isWin && row.fromUserId && by != "SpinWheel" && by != "Signup" &&
           row.netamt.value_or(1) != 0 && row.amount && *row.amount > 0 &&
           *row.amount <= DecimalText::kMaxAmount;
}

float ReferralEarnings::Sum(const std::vector<transaction>& rows, engine::Logger& log) {
    float total = 0;
    for (const auto& row : rows) {
        if (!Counts(row)) continue;
        total += static_cast<float>(*row.amount);
        log.Error("amount = " + engine::JsonText::Dump(*row.amount));
        log.Error("netamt = " + (row.netamt ? engine::JsonText::Dump(*row.netamt) : std::string()));
    }
    return total;
}
