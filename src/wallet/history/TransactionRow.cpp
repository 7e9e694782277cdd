/*
 * Decides how one wallet entry looks in the list. From chooses the kind by which fields are
 * present, and Game, Credit or Payment then returns a filled row, a removed one or a default one
 * that keeps the template's texts. The colour carries meaning beyond the text: through IsRed it
 * chooses the icon here and the amount band in the detail view.
 */
#include "wallet/history/TransactionRow.h"

#include <cstdint>

#include "core/state/ReferralEarnings.h"
#include "core/util/DecimalText.h"
#include "engine/json/JsonText.h"
#include "engine/log/Logger.h"
#include "wallet/history/TransactionDate.h"

namespace {

constexpr const char* kReceived = "Received from ";
constexpr const char* kLost = "Lost from ";

// A missing value is not zero, so an entry without an amount is kept.
bool IsZero(const std::optional<double>& value) { return value && *value == 0; }

// Whole paise of an amount written with at most two decimals in its shortest form; none otherwise.
std::optional<int64_t> Paise(double value) {
    // The sign is taken off before parsing and put back after: -12.5 is parsed as "12.5" and
    // returns as -1250.
    const bool negative = value < 0;
    const auto paise = DecimalText::ParsePaise(DecimalText::GeneralNumber(negative ? -value : value));
    if (!paise) return std::nullopt;
    return negative ? -*paise : *paise;
}

// Paise in their shortest decimal form: "36", "11.12", "12.5".
std::string ShortestPaiseText(int64_t paise) {
    std::string text = DecimalText::PaiseText(paise);
    // Drops one zero, and only after a point: "12.50" becomes "12.5", while "120" stays whole.
    if (text.find('.') != std::string::npos && text.back() == '0') text.pop_back();
    return text;
}

}  // namespace

// The order decides: an entry with isWin is a game even if it also has fromUserId or paymentType.
// One with none of the three counts as a withdrawal.
TransactionRow TransactionRow::From(const transaction& entry, engine::Logger& log) {
    if (entry.isWin) {
        log.Info("Win datat = " + engine::JsonText::Dump(entry.ToJson()));
        return Game(entry);
    }
    if (entry.fromUserId) return Credit(entry, log);
    if (entry.paymentType) return Payment(entry);
    return Filled("-" + Decimal(entry.amount), kRed, kLost, "Game Withdrawal", TransactionDate::Format(entry.created));
}

// Needs isWin to be set, which From has checked. A text other than "Win" or "Loss" leaves the
// default row, unless the stake is zero.
TransactionRow TransactionRow::Game(const transaction& entry) {
    TransactionRow row;
    const std::string& isWin = *entry.isWin;
    if (IsZero(entry.betvalue)) {
        row = Removed();
    } else if (isWin == "Loss") {
        row = Filled("-" + Decimal(entry.betvalue), kRed, kLost, "Game Lost", TransactionDate::Format(entry.created));
        row.subusers = entry.subusers;
    } else if (isWin == "Win" && IsZero(entry.coins)) {
        row = Removed();
    } else if (isWin == "Win") {
        // A win shows stake plus coins, so 10 and 8 give "+18". If either is missing, only the
        // sign is shown.
        const std::string sum = entry.betvalue && entry.coins ? Sum(*entry.betvalue, *entry.coins) : "";
        std::optional<std::string> date;
        // A win without a usable date leaves the date blank, while a loss prints the default one.
        if (!TransactionDate::IsDefault(entry.created)) date = TransactionDate::Format(entry.created);
        row = Filled("+" + sum, kGreen, kReceived, "Game Win", std::move(date));
        row.subusers = entry.subusers;
    }
    return row;
}

TransactionRow TransactionRow::Credit(const transaction& entry, engine::Logger& log) {
    const std::string by = entry.referalAmountBy.value_or("");
    // Rows 7, 8 and 10 show no date rather than the default one.
    const std::string date = TransactionDate::IsDefault(entry.created) ? "" : TransactionDate::Format(entry.created);
    // Spin and signup entries take their sum from referalAmount, the referral income below from
    // amount. Of these, only a spin is removed for being zero.
    if (by == "SpinWheel") {
        if (IsZero(entry.referalAmount)) return Removed();
        return Filled("+" + Decimal(entry.referalAmount), kGreen, kReceived, "Spin Wheel", date);
    }
    if (by == "Signup") return Filled("+" + Decimal(entry.referalAmount), kGreen, kReceived, "Welcome bonus", date);
    // The earnings summary counts exactly these entries, so the list and the summary agree.
    if (!ReferralEarnings::Counts(entry)) return Removed();
    log.Error("amount = " + Decimal(entry.amount));
    log.Error("netamt = " + Decimal(entry.netamt));
    return Filled("+" + Decimal(entry.amount), kGreen, kReceived, "Refer Level income", date);
}

TransactionRow TransactionRow::Payment(const transaction& entry) {
    const std::string status = entry.status.value_or("");
    // These keep their place in the list as a default row, with no amount shown. A missing status
    // is treated like a completed payment.
    if (status == "Pending" || status == "Failed") return {};
    return Filled("+" + Decimal(entry.amount), kGreen, kReceived, "Added by online payment",
                  TransactionDate::Format(entry.created));
}

TransactionRow TransactionRow::Removed() {
    TransactionRow row;
    row.look = Look::Removed;
    return row;
}

// The icon follows from the colour, so callers don't pass one. Opponents stay empty; Game adds
// them afterwards.
TransactionRow TransactionRow::Filled(std::string amount, engine::Color color, std::string header,
                                      std::string headerSmall, std::optional<std::string> date) {
    TransactionRow row;
    row.look = Look::Filled;
    row.amount = std::move(amount);
    row.amountColor = color;
    row.header = std::move(header);
    row.headerSmall = std::move(headerSmall);
    row.icon = IsRed(color) ? kLostIcon : kWinIcon;
    row.date = std::move(date);
    return row;
}

bool TransactionRow::IsRed(engine::Color color) {
    const float dr = color.r - kRed.r, dg = color.g - kRed.g, db = color.b - kRed.b, da = color.a - kRed.a;
    // Compares the squared distance, so colours within about 0.00001 of kRed still match after
    // passing through a label.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::string TransactionRow::Decimal(const std::optional<double>& value) {
    return value ? DecimalText::GeneralNumber(*value) : std::string();
}

std::string TransactionRow::Sum(double a, double b) {
    const auto pa = Paise(a), pb = Paise(b);
    // Whole paise add exactly: 0.1 and 0.2 become 10 + 20 = 30 and print as "0.3", where the sum
    // of the doubles is 0.30000000000000004.
    if (pa && pb) return ShortestPaiseText(*pa + *pb);
    return DecimalText::GeneralNumber(a + b);  // finer than paise: nothing exact to add
}
