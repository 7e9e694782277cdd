#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the servers and screens write them: whole numbers and amounts read from text, amounts
// written with the pattern "0.00" or in the general number form.
class DecimalText {
public:
    // Rupees up to which a double still holds every whole paisa exactly (2^53 paise).
    static constexpr double kMaxAmount = 90'071'992'547'409.0;

    // A whole decimal number in 32 bits; surrounding spaces and one leading sign allowed.
    static bool ParseWhole(std::string_view text, int32_t& out);
    // An amount of rupees: a decimal number ("20", "-5", "20.5", "1e3") of at most kMaxAmount in size,
    // surrounding spaces and one leading sign allowed. None for anything else, "INF", "NaN" and
    // amounts too large to add up exactly among them.
    static std::optional<double> ParseAmount(std::string_view text);
    // At least one integer digit and exactly two decimals, halves rounded away from zero, applied to
    // the number's shortest decimal form (so 2.675 gives "2.68", as a player reads it).
    static std::string TwoDecimals(double value);
    static std::string TwoDecimals(float value);
    // The general number form, no fixed decimals: a 32-bit amount with up to 7 significant digits
    // ("150.5", "1234568"), a 64-bit one in its shortest exact form ("17.6"); zero (also -0) is "0".
    static std::string GeneralNumber(float value);
    static std::string GeneralNumber(double value);
    // An amount (as ParseAmount reads it) as a 32-bit float; anything unreadable counts as 0.
    static float FloatOrZero(std::string_view text);
    // A decimal amount in whole paise, exactly: digits with at most two decimals (more only when they
    // are zeros), surrounding spaces allowed. None for anything else, negative amounts included.
    static std::optional<int64_t> ParsePaise(std::string_view text);
    // Paise in their normal text, as amounts are sent on: whole rupees without decimals ("100"), else
    // two decimals ("100.50").
    static std::string PaiseText(int64_t paise);
    // Paise in their shortest text, as messages show amounts: "100", "250.5", "99.05".
    static std::string ShortPaiseText(int64_t paise);

private:
    // The text without surrounding spaces and a leading "+"; false when nothing or a second sign is left.
    static bool StripSign(std::string_view& text);
    static std::string RoundShortest(std::string text);
};
