// The history's row rules, entry by entry, in their order: which entries are left out, which keep the
// row template's texts, and what the others show (amount, colour, headers, icon, date).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net/replies/Transaction_data.h"
#include "core/state/ReferralEarnings.h"
#include "engine/log/Logger.h"
#include "wallet/history/TransactionDate.h"
#include "wallet/history/TransactionRow.h"

namespace {

using Look = TransactionRow::Look;

// Month, day, hour and minute have a leading zero where needed and the seconds are not zero, so
// the expected "03/05/2024 09:07" shows both the padding and the dropped seconds.
constexpr const char* kCreated = R"("created":"2024-03-05T09:07:03")";
// A readable date that still counts as none. What a row does with it depends on the rule: a win
// keeps the template's date, the welcome bonus shows an empty one.
constexpr const char* kDefaultDate = R"("created":"0001-01-01T00:00:00")";

// Runs the keys through the real reply reader instead of filling a struct by hand, so a key left
// out stays missing and does not turn into 0. Several rules depend on that difference. The keys
// come without braces and without a comma at the end. Keys that can't be read fail the test and
// give an empty entry.
transaction Entry(const std::string& keys) {
    const auto read = Transaction_data::Read(R"({"success":1,"data":[[{)" + keys + "}]]}");
    EXPECT_TRUE(read.Ok()) << keys << ": " << read.error;
    return read.Ok() && !read.record->data[0].empty() ? read.record->data[0][0] : transaction{};
}

// The texts, colour and date count just for a Filled row; cases that expect Removed or Template
// leave them at their defaults.
struct Case {
    const char* what;
    std::string keys;
    Look look;
    std::string amount = "", header = "", headerSmall = "", icon = "";
    bool red = false;
    // No value means that the row keeps the template's date. An empty string is something else:
    // the row then shows an empty date.
    std::optional<std::string> date = std::nullopt;
};

// Puts a row on one line, so a failure shows all its parts side by side. A missing date prints as
// <template>, which keeps it apart from an empty one.
std::string Shown(const TransactionRow& row) {
    return row.amount + " | " + row.header + " | " + row.headerSmall + " | " + row.icon + " | " +
           (TransactionRow::IsRed(row.amountColor) ? "red" : "green") + " | " + row.date.value_or("<template>");
}

// Many cases come in pairs that differ in one key, mostly to separate zero from missing. A stake
// of 0 removes a lost game, while a missing stake shows a bare "-". A win with 0 coins is removed,
// but without the coins key it shows a bare "+". When a rule is changed, both halves of its pair
// need to be looked at.
TEST(TransactionRow, TheThirteenRulesInOrderWithTheirEdgeCases) {
    // Ends in a comma so that further keys can follow directly. A case without a date therefore
    // has to end with its last key.
    const std::string win = R"("isWin":"Win","subusers":[{"user_name":"Ravi","isWin":"Loss"}],)";
    // The id is 0 on purpose: having the key is enough to make an entry a credit, whatever its
    // value. Without the key and without a payment type, the same amount is a withdrawal.
    const std::string from = R"("fromUserId":0,)";
    // The order matters where an entry fits more than one rule, so a win with a zero stake is
    // removed before its prize of 5 is considered. The sums are checked for rounding too: 0.1 +
    // 0.2 in binary floating point is slightly more than 0.3, yet the row must say +0.3.
    const std::vector<Case> cases = {
        // Game entries.
        {"a zero stake is left out whatever the result", R"("isWin":"Win","betvalue":0,"coins":5,)" + std::string(kCreated), Look::Removed},
        {"a lost game", R"("isWin":"Loss","betvalue":10,)" + std::string(kCreated), Look::Filled, "-10", "Lost from ", "Game Lost", "lost", true, "03/05/2024 09:07"},
        {"a lost game with no stake", R"("isWin":"Loss",)" + std::string(kCreated), Look::Filled, "-", "Lost from ", "Game Lost", "lost", true, "03/05/2024 09:07"},
        {"a lost zero-stake game", R"("isWin":"Loss","betvalue":0,)" + std::string(kCreated), Look::Removed},
        {"a win with no prize", win + R"("betvalue":20,"coins":0,)" + kCreated, Look::Removed},
        {"a win adds stake and prize", win + R"("betvalue":20,"coins":16,)" + kCreated, Look::Filled, "+36", "Received from ", "Game Win", "win", false, "03/05/2024 09:07"},
        {"a win adds exactly in paise", win + R"("betvalue":10,"coins":1.12,)" + kCreated, Look::Filled, "+11.12", "Received from ", "Game Win", "win", false, "03/05/2024 09:07"},
        {"a win in half rupees", win + R"("betvalue":0.1,"coins":0.2,)" + kCreated, Look::Filled, "+0.3", "Received from ", "Game Win", "win", false, "03/05/2024 09:07"},
        {"a win with its prize missing", win + R"("betvalue":20,)" + kCreated, Look::Filled, "+", "Received from ", "Game Win", "win", false, "03/05/2024 09:07"},
        {"a win on the default date keeps the template's date", win + R"("betvalue":20,"coins":16,)" + kDefaultDate, Look::Filled, "+36", "Received from ", "Game Win", "win", false, std::nullopt},
        {"a win without a date", win + R"("betvalue":20,"coins":16)", Look::Filled, "+36", "Received from ", "Game Win", "win", false, std::nullopt},
        {"another result text", R"("isWin":"Draw","betvalue":10,)" + std::string(kCreated), Look::Template},
        // Credits from the system or another player.
        {"a zero spin credit", from + R"("referalAmountBy":"SpinWheel","referalAmount":0,)" + kCreated, Look::Removed},
        {"a spin credit", from + R"("referalAmountBy":"SpinWheel","referalAmount":12.5,)" + kCreated, Look::Filled, "+12.5", "Received from ", "Spin Wheel", "win", false, "03/05/2024 09:07"},
        {"a spin credit without its amount or date", from + R"("referalAmountBy":"SpinWheel")", Look::Filled, "+", "Received from ", "Spin Wheel", "win", false, ""},
        {"the welcome bonus", from + R"("referalAmountBy":"Signup","referalAmount":50,)" + kDefaultDate, Look::Filled, "+50", "Received from ", "Welcome bonus", "win", false, ""},
        {"referral income with a zero net amount", from + R"("referalAmountBy":"Refer","amount":5,"netamt":0,)" + kCreated, Look::Removed},
        {"referral income of nothing", from + R"("referalAmountBy":"Refer","amount":0,"netamt":5,)" + kCreated, Look::Removed},
        {"referral income without an amount", from + R"("referalAmountBy":"Refer","netamt":5,)" + kCreated, Look::Removed},
        {"referral income without a net amount", from + R"("referalAmountBy":"Refer","amount":5,)" + kCreated, Look::Filled, "+5", "Received from ", "Refer Level income", "win", false, "03/05/2024 09:07"},
        {"a transfer with no source named", from + R"("amount":7.25,"netamt":7.25,)" + kCreated, Look::Filled, "+7.25", "Received from ", "Refer Level income", "win", false, "03/05/2024 09:07"},
        // Payments and withdrawals.
        {"a pending payment", R"("paymentType":"upi","status":"Pending","amount":50,)" + std::string(kCreated), Look::Template},
        {"a failed payment", R"("paymentType":"upi","status":"Failed","amount":50,)" + std::string(kCreated), Look::Template},
        {"a settled payment", R"("paymentType":"upi","status":"Success","amount":50,)" + std::string(kCreated), Look::Filled, "+50", "Received from ", "Added by online payment", "win", false, "03/05/2024 09:07"},
        {"a coupon with no status", R"("paymentType":"coupon","amount":50,)" + std::string(kCreated), Look::Filled, "+50", "Received from ", "Added by online payment", "win", false, "03/05/2024 09:07"},
        {"a withdrawal", R"("amount":100,"status":"Pending",)" + std::string(kCreated), Look::Filled, "-100", "Lost from ", "Game Withdrawal", "lost", true, "03/05/2024 09:07"},
        {"a withdrawal without a date shows the default one", R"("amount":100)", Look::Filled, "-100", "Lost from ", "Game Withdrawal", "lost", true, "01/01/0001 00:00"},
    };
    engine::Logger log;
    engine::Logger::Capture capture(log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TransactionRow row = TransactionRow::From(Entry(c.keys), log);
        // An ASSERT, because comparing the texts of a row with the wrong look would add nothing
        // but noise.
        ASSERT_EQ(row.look, c.look);
        if (c.look != Look::Filled) continue;
        // The expected values go into a row of their own so that both sides pass through Shown and
        // are written the same way.
        TransactionRow expected;
        expected.amount = c.amount;
        expected.header = c.header;
        expected.headerSmall = c.headerSmall;
        expected.icon = c.icon;
        expected.amountColor = c.red ? TransactionRow::kRed : TransactionRow::kGreen;
        expected.date = c.date;
        EXPECT_EQ(Shown(row), Shown(expected));
        // Shown reduces the colour to red or green, so the exact colour is compared once more
        // here.
        EXPECT_EQ(row.amountColor, expected.amountColor);
    }
}

// Follows the opponents from the reply into the row, and checks that the log holds the entry and
// the amounts a rule decided on.
TEST(TransactionRow, GameEntriesCarryTheirOpponentsAndTheRulesLogWhatTheySaw) {
    engine::Logger log;
    engine::Logger::Capture capture(log);
    const TransactionRow lost = TransactionRow::From(
        Entry(R"("isWin":"Loss","betvalue":10,"subusers":[{"user_name":"Ravi","isWin":"Win"},{"user_name":"Asha","isWin":"Loss"}])"), log);
    ASSERT_EQ(lost.subusers.size(), 2u);
    EXPECT_EQ(lost.subusers[0].user_name, "Ravi");
    // The entry is logged as JSON with its missing keys written out: winWallet becomes null, and
    // an opponent's missing texts become empty strings.
    EXPECT_TRUE(capture.Contains(R"(Win datat = {"winWallet":null,)"));
    EXPECT_TRUE(capture.Contains(R"("isWin":"Loss",)"));
    EXPECT_TRUE(capture.Contains(R"("subusers":[{"tableId":"","userId":"","isWin":"Win","profile_img":"","user_name":"Ravi"})"));

    // The payment is given a subusers list in the reply, so the empty result comes from the rule
    // and not from missing data.
    const TransactionRow payment = TransactionRow::From(Entry(R"("paymentType":"upi","status":"Success","amount":5,"subusers":[{"user_name":"X"}])"), log);
    EXPECT_TRUE(payment.subusers.empty()) << "only game entries list opponents";

    // The payment above has an amount of 5 as well, so its lines are cleared before the referral's
    // "amount = 5" is looked for.
    capture.Clear();
    // Amount and netamt differ here, so a log line that mixed them up would be noticed.
    TransactionRow::From(Entry(R"("fromUserId":9,"referalAmountBy":"Refer","amount":5,"netamt":4.5)"), log);
    EXPECT_TRUE(capture.Contains("amount = 5"));
    EXPECT_TRUE(capture.Contains("netamt = 4.5"));
}

// Keeps the list and the earnings summary in step. No expected result is written down: the test
// compares the two decisions, so a change to one of them alone fails here. The entries cover
// missing, zero, negative and very large amounts.
TEST(TransactionRow, AReferralRowShowsExactlyWhenTheEarningsSummaryCountsIt) {
    engine::Logger log;
    engine::Logger::Capture capture(log);
    for (const char* keys : {R"("fromUserId":3,"referalAmountBy":"Refer","amount":5,"netamt":5)",
                             R"("fromUserId":3,"amount":5)", R"("fromUserId":3,"amount":5,"netamt":0)",
                             R"("fromUserId":3,"amount":-5)", R"("fromUserId":3,"netamt":5)",
                             // Too large to be one: the summary leaves it out, so the list does too.
                             R"("fromUserId":3,"amount":1e15)"}) {
        const transaction entry = Entry(keys);
        EXPECT_EQ(TransactionRow::From(entry, log).look == Look::Filled, ReferralEarnings::Counts(entry)) << keys;
    }
}

// Format and IsDefault must agree on what counts as a readable date, since the rows use the
// default as the sign for no date.
TEST(TransactionDate, FormatsLocalDateTimesAndTreatsUnreadableOnesAsTheDefault) {
    // A space may stand in for the T, and seconds, fractions and a final Z may be there or not;
    // the Z does not shift the time. The refused dates are near misses: 29 February in 2023, which
    // is no leap year, hour 24, and day, month and year in another order.
    const std::vector<std::pair<std::optional<std::string>, std::string>> shown = {
        {"2024-03-05T09:07:03", "03/05/2024 09:07"},
        {"2024-12-25 23:59:59.999", "12/25/2024 23:59"},
        {"2024-02-29T00:00:00Z", "02/29/2024 00:00"},
        {"2024-03-05T09:07", "03/05/2024 09:07"},
        {std::nullopt, "01/01/0001 00:00"},
        {"0001-01-01T00:00:00", "01/01/0001 00:00"},
        {"2023-02-29T00:00:00", "01/01/0001 00:00"},
        {"2024-03-05T24:00:00", "01/01/0001 00:00"},
        {"05/03/2024 09:07", "01/01/0001 00:00"},
        {"", "01/01/0001 00:00"},
    };
    for (const auto& [created, text] : shown) EXPECT_EQ(TransactionDate::Format(created), text) << created.value_or("<none>");
    EXPECT_TRUE(TransactionDate::IsDefault(std::nullopt));
    EXPECT_TRUE(TransactionDate::IsDefault("0001-01-01T00:00:00"));
    EXPECT_TRUE(TransactionDate::IsDefault("garbage"));
    // One second past the default is a real date, so the comparison goes down to the seconds.
    EXPECT_FALSE(TransactionDate::IsDefault("0001-01-01T00:00:01"));
    EXPECT_FALSE(TransactionDate::IsDefault("2024-03-05T09:07:03"));
}

}  // namespace
