#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/net/replies/subuser.h"
#include "core/net/replies/transaction.h"
#include "engine/math/Color.h"

namespace engine {
class Logger;
}

// What one wallet-history entry shows as a row of the transaction history, decided by the first of
// the history's rules that applies: left out, shown with the row template's own texts, or filled.
// A value object; `From` also writes the log lines the rules call for.
struct TransactionRow {
    enum class Look {
        Removed,    // takes no place in the list
        Template,   // keeps the row template's texts, no detail list
        Filled,
    };

    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr const char* kWinIcon = "win";
    static constexpr const char* kLostIcon = "lost";

    Look look = Look::Template;
    std::string amount;  // "Amount", e.g. "+36" or "-10"
    engine::Color amountColor = kGreen;
    std::string header;       // "Header_"
    std::string headerSmall;  // "Header_small"
    std::string icon;         // "status": kWinIcon or kLostIcon
    std::optional<std::string> date;  // "Date"; none leaves the template's text
    std::vector<subuser> subusers;    // the detail view's opponents (game entries only)

    static TransactionRow From(const transaction& entry, engine::Logger& log);
    // True when `color` is red as the engine compares colours (squared distance below 1e-10).
    static bool IsRed(engine::Color color);

private:
    static TransactionRow Game(const transaction& entry);
    static TransactionRow Credit(const transaction& entry, engine::Logger& log);
    static TransactionRow Payment(const transaction& entry);
    static TransactionRow Removed();
    static TransactionRow Filled(std::string amount, engine::Color color, std::string header,
                                 std::string headerSmall, std::optional<std::string> date);
    // The shortest decimal form; nothing for a missing value.
    static std::string Decimal(const std::optional<double>& value);
    // a + b added in whole paise and written in its shortest form, so 10 + 1.12 reads "11.12".
    static std::string Sum(double a, double b);
};
