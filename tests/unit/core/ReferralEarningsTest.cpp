/*
 * Checks that a referral sum skips rows whose amount is out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/state/ReferralEarnings.h"
#include "engine/log/Logger.h"

namespace {

transaction Earned(double amount) {
    transaction row;
    row.fromUserId = 7;
    row.amount = amount;
    return row;
}

TEST(ReferralEarnings, AnAmountTooLargeToBeOneIsLeftOutSoTheSumStaysFinite) {
    engine::Logger log;
    engine::Logger::Capture quiet(log);
    // 12.5 + 7.5 = 20 remains once both huge rows are skipped. Added together, those two would
    // overflow a float to infinity.
    const std::vector<transaction> rows = {Earned(12.5), Earned(3.4e38), Earned(3.4e38), Earned(7.5)};
    const float sum = ReferralEarnings::Sum(rows, log);
    EXPECT_TRUE(std::isfinite(sum));
    EXPECT_FLOAT_EQ(sum, 20);
    EXPECT_FALSE(ReferralEarnings::Counts(Earned(INFINITY)));
    // The largest accepted amount still counts.
    EXPECT_TRUE(ReferralEarnings::Counts(Earned(90'071'992'547'409.0)));
}

}  // namespace
