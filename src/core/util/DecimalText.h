#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the servers and screens write them: whole numbers read from text, and amounts written
// with the pattern "0.00".
class DecimalText {
public:
    // A whole decimal number in 32 bits; surrounding spaces and one leading sign allowed.
    static bool ParseWhole(std::string_view text, int32_t& out);
    // At least one integer digit and exactly two decimals, halves rounded away from zero, applied to
    // the number's shortest decimal form (so 2.675 gives "2.68", as a player reads it).
    static std::string TwoDecimals(double value);
    static std::string TwoDecimals(float value);

private:
    static std::string RoundShortest(std::string text);
};
