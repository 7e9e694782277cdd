// The redeem screen's checks: which text refuses which amount, in the order the player meets them,
// and the redeemable wallet read from the stored coins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "wallet/redeem/RedeemChecks.h"

namespace {

// Amounts are compared as whole paise, so 250.50 rupees is exactly 25050 and no rounding enters
// the checks.
constexpr int64_t kRupee = 100;  // paise
constexpr const char* kNotValid = "Please Enter valid amount to withdraw";

TEST(RedeemChecks, TheBankPageRefusesOutsideItsRangeAndAnythingNotAnExactAmount) {
    // The total is both the upper limit and part of the message, where 25050 paise prints as
    // 250.5. Typed "251" is 25100 paise and too much, while "250.50" equals the total and may go,
    // as may exactly 100. Spaces and leading zeros are accepted, so " 0150 " is 15000 paise.
    // Exponents, signs and a third decimal are refused before the range is looked at.
    const struct {
        const char* typed;
        int64_t totalPaise;
        const char* refusal;  // null: it may go
        int64_t paise;
    } cases[] = {
        {"", 300 * kRupee, kNotValid, 0},
        {"0", 300 * kRupee, kNotValid, 0},
        {"0.00", 300 * kRupee, kNotValid, 0},
        {"1e3", 300 * kRupee, kNotValid, 0},
        {"-5", 300 * kRupee, kNotValid, 0},
        {"100.999", 300 * kRupee, kNotValid, 0},
        {"123456789012345678901234567890", 300 * kRupee, kNotValid, 0},
        {"90", 80 * kRupee, "Withdraw amount should be in between 100 to 80", 0},
        {"99.99", 300 * kRupee, "Withdraw amount should be in between 100 to 300", 0},
        {"251", 25050, "Withdraw amount should be in between 100 to 250.5", 0},
        {"100", 300 * kRupee, nullptr, 100 * kRupee},
        {"250.50", 25050, nullptr, 25050},
        {" 0150 ", 300 * kRupee, nullptr, 150 * kRupee},
    };
    for (const auto& c : cases) {
        // The minimum is 100 rupees throughout, even when the wallet holds less: with a total of
        // 80 no amount can pass, and the message then reads "100 to 80".
        const auto out = RedeemChecks::Bank(c.typed, 100 * kRupee, c.totalPaise);
        if (c.refusal) {
            EXPECT_EQ(out.refusal.value_or("(none)"), c.refusal) << c.typed;
        } else {
            // The streamed text is evaluated only when the check fails, so the empty refusal is
            // not dereferenced on success.
            EXPECT_FALSE(out.refusal) << c.typed << ": " << *out.refusal;
            EXPECT_EQ(out.paise, c.paise) << c.typed;
        }
    }
}

TEST(RedeemChecks, ThePaytmPageChecksAmountMinimumTotalThenTheNumber) {
    // Rows with two faults fix the order: "49" and "300.01" come with an empty number, yet the
    // amount is what gets refused. Both limits are inclusive, so 50 and 300 pass. The number must
    // be ten digits: nine, eleven or a letter among them are refused.
    const struct {
        const char* typed;
        const char* mobile;
        const char* refusal;
    } cases[] = {
        {"", "", kNotValid},
        {"1e3", "9811130101", kNotValid},
        {"49", "", "Withdraw amount should be greater than or equals to 50"},
        {"49.99", "9811130101", "Withdraw amount should be greater than or equals to 50"},
        {"300.01", "", "Withdraw amount should be less than or equals to your total amount"},
        {"60", "981113010", "Please enter valid mobile number which is linked with Paytm."},
        {"60", "98111301011", "Please enter valid mobile number which is linked with Paytm."},
        {"60", "98111a0101", "Please enter valid mobile number which is linked with Paytm."},
        {"50", "9811130101", nullptr},
        {"300", "9811130101", nullptr},
    };
    for (const auto& c : cases) {
        const auto out = RedeemChecks::Paytm(c.typed, c.mobile, 50 * kRupee, 300 * kRupee);
        // Both sides turn a missing refusal into "(none)", so accepted and refused rows share one
        // comparison.
        EXPECT_EQ(out.refusal.value_or("(none)"), c.refusal ? c.refusal : "(none)")
            << c.typed << " " << c.mobile;
    }
    // Exactly 100 rupees, 10000 paise, must not exceed the route limit, while 100.5 rupees, 10050
    // paise, must.
    EXPECT_FALSE(RedeemChecks::Paytm("100", "9811130101", 50 * kRupee, 300 * kRupee).paise >
                 RedeemChecks::kPaytmRouteLimit);
    EXPECT_TRUE(RedeemChecks::Paytm("100.5", "9811130101", 50 * kRupee, 300 * kRupee).paise >
                RedeemChecks::kPaytmRouteLimit);
}

// Stored coins are read more loosely than typed amounts: "1.5e+07" is accepted here and gives
// 15,000,000 rupees, or 1,500,000,000 paise, although the pages refuse "1e3". Negative or
// unreadable coins count as 0, so a damaged value never offers money to withdraw.
TEST(RedeemChecks, TheRedeemableWalletNeverCountsMoreThanTheCoinsHold) {
    EXPECT_EQ(RedeemChecks::WalletPaise("300"), 300 * kRupee);
    EXPECT_EQ(RedeemChecks::WalletPaise("150.5"), 15050);
    EXPECT_EQ(RedeemChecks::WalletPaise("80.009"), 8000) << "a third decimal is cut, not rounded up";
    EXPECT_EQ(RedeemChecks::WalletPaise("1.5e+07"), 1500000000);
    EXPECT_EQ(RedeemChecks::WalletPaise("-20"), 0);
    EXPECT_EQ(RedeemChecks::WalletPaise("000"), 0);
    EXPECT_EQ(RedeemChecks::WalletPaise("lots"), 0);
}

}  // namespace
