#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The redeem screen's checks of a bank or Paytm withdrawal, in the order the player meets them. An
// amount is read exactly, in whole paise, from what was typed; a refusal is the text of its pop-up.
// Stateless.
class RedeemChecks {
public:
    // A Paytm payout above this goes by the bank route.
    static constexpr int64_t kPaytmRouteLimit = 100 * 100;  // paise

    struct Outcome {
        std::optional<std::string> refusal;  // none: the withdrawal may go
        int64_t paise = 0;                   // the amount read, when it may go
    };

    static Outcome Bank(std::string_view amount, int64_t minimumPaise, int64_t totalPaise);
    static Outcome Paytm(std::string_view amount, std::string_view mobile, int64_t minimumPaise,
                         int64_t totalPaise);
    // The redeemable wallet in paise from the stored coins text; unreadable or negative counts as 0.
    static int64_t WalletPaise(std::string_view coins);

private:
    // The amount when it is readable and above zero.
    static std::optional<int64_t> PositiveAmount(std::string_view amount);
};
