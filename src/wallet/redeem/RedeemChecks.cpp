/*
 * Turns typed amounts into whole paise and holds them against limits that are in paise too, so no
 * comparison depends on rounding. Bank and Paytm both start from PositiveAmount and stop at the
 * first failed check, whose text goes back in the Outcome.
 */
#include "wallet/redeem/RedeemChecks.h"

#include <cmath>

#include "core/util/DecimalText.h"
#include "core/util/Utility.h"

namespace {

constexpr const char* kNotValid = "Please Enter valid amount to withdraw";

RedeemChecks::Outcome Refuse(std::string text) { return {.refusal = std::move(text)}; }

}  // namespace

std::optional<int64_t> RedeemChecks::PositiveAmount(std::string_view amount) {
    const auto paise = DecimalText::ParsePaise(amount);
    // Zero is refused like unreadable text, so both give the same pop-up.
    if (!paise || *paise == 0) return std::nullopt;
    return paise;
}

RedeemChecks::Outcome RedeemChecks::Bank(std::string_view amount, int64_t minimumPaise, int64_t totalPaise) {
    const auto paise = PositiveAmount(amount);
    if (!paise) return Refuse(kNotValid);
    // Both ends are allowed: with limits 10000 and 25000, those two pass while 9999 and 25001 are
    // refused. A wallet below the minimum lets no amount through.
    if (*paise > totalPaise || *paise < minimumPaise)
        return Refuse("Withdraw amount should be in between " + DecimalText::ShortPaiseText(minimumPaise) +
                      " to " + DecimalText::ShortPaiseText(totalPaise));
    return {.refusal = std::nullopt, .paise = *paise};
}

RedeemChecks::Outcome RedeemChecks::Paytm(std::string_view amount, std::string_view mobile,
                                          int64_t minimumPaise, int64_t totalPaise) {
    const auto paise = PositiveAmount(amount);
    if (!paise) return Refuse(kNotValid);
    if (*paise < minimumPaise)
        return Refuse("Withdraw amount should be greater than or equals to " +
                      std::to_string(minimumPaise / 100));
    if (*paise > totalPaise)
        return Refuse("Withdraw amount should be less than or equals to your total amount");
    if (!Utility::IsValidMobileNo(mobile))
        return Refuse("Please enter valid mobile number which is linked with Paytm.");
    return {.refusal = std::nullopt, .paise = *paise};
}

int64_t RedeemChecks::WalletPaise(std::string_view coins) {
    if (auto paise = DecimalText::ParsePaise(coins)) return *paise;
    // Totals written by the device as a float ("1.5e+07") are read as the number they name.
    const double rupees = DecimalText::ParseAmount(coins).value_or(0);
    // The small addition keeps floor from losing a paisa: 0.29 * 100 is 28.999999999999996 as a
    // double and would become 28.
    return rupees > 0 ? static_cast<int64_t>(std::floor(rupees * 100 + 1e-6)) : 0;
}
