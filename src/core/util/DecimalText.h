#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the servers and screens write them: whole numbers read from text, exact money amounts
// in paise, and amounts written with the pattern "0.00".
class DecimalText {
public:
    // An amount a player typed, exactly: digits, optionally a point and one or two decimals, as whole
    // paise. Signs, spaces, exponents, a third decimal and amounts beyond int64 paise are refused.
    static bool ParsePaise(std::string_view text, int64_t& paise);
    // The amount as sent on: whole rupees without decimals ("100"), else two decimals ("100.50").
    static std::string PaiseText(int64_t paise);
    // A whole decimal number in 32 bits; surrounding spaces and one leading sign allowed.
    static bool ParseWhole(std::string_view text, int32_t& out);
    // At least one integer digit and exactly two decimals, halves rounded away from zero, applied to
    // the number's shortest decimal form (so 2.675 gives "2.68", as a player reads it).
    static std::string TwoDecimals(double value);
    static std::string TwoDecimals(float value);

private:
    static std::string RoundShortest(std::string text);
};
