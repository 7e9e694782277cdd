/*
 * Converts between text, rupee amounts and whole paise. The two general parsers share StripSign
 * and then need std::from_chars to use up the whole text, while ParsePaise works on the digits
 * itself and so never goes through a double. On the way out, paise are split with integer
 * arithmetic, and both TwoDecimals forms pass the number's shortest decimal text to RoundShortest,
 * which rounds characters instead of binary values.
 */
#include "core/util/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

bool DecimalText::StripSign(std::string_view& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed here. "+-5" has
    // to be refused at this point, or it would be read as -5; "++5" fails later in from_chars.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    return true;
}

bool DecimalText::ParseWhole(std::string_view text, int32_t& out) {
    if (!StripSign(text)) return false;
    // Read out only when the result is true: "12a" stores 12 and still returns false, because the
    // end pointer stops at the "a". A number beyond 32 bits fails through ec.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::optional<double> DecimalText::ParseAmount(std::string_view text) {
    if (!StripSign(text)) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reads "inf" and "nan" as valid numbers, so they need the isfinite test.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > kMaxAmount)
        return std::nullopt;
    return value;
}

std::string DecimalText::PaiseText(int64_t paise) {
    const bool negative = paise < 0;
    // Two's complement: the magnitude of INT64_MIN fits only unsigned.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(paise) : static_cast<uint64_t>(paise);
    std::string out = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const uint64_t cents = magnitude % 100;
    // The extra zero keeps single-digit paise in the second place: 9905 gives "99" and ".05".
    if (cents != 0) out += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    return out;
}

std::string DecimalText::ShortPaiseText(int64_t paise) {
    std::string text = PaiseText(paise);
    // Only a zero after the point may go, so "100" stays whole and "250.50" becomes "250.5". One
    // removal is enough, as PaiseText never writes ".00".
    if (text.find('.') != std::string::npos && text.back() == '0') text.pop_back();
    return text;
}

std::string DecimalText::TwoDecimals(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return RoundShortest(std::string(buffer, result.ptr));
}

// The float is not widened first: 2.675f has the shortest form "2.675" and gives "2.68", but as a
// double it is 2.67499995... and would give "2.67".
std::string DecimalText::TwoDecimals(float value) {
    if (std::isnan(value) || std::isinf(value)) return TwoDecimals(static_cast<double>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return RoundShortest(std::string(buffer, result.ptr));
}

// Takes plain decimal text without an exponent. The third decimal alone decides the rounding:
// "2.675" becomes the digits "267", is raised to "268" and gets its point back as "2.68".
std::string DecimalText::RoundShortest(std::string text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.erase(0, 1);
    const auto dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(2, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        // Carries through trailing nines. "9.995" has the digits "999", which turn to "000" and
        // get a 1 in front, so the result is "10.00".
        size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    std::string out = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    // An amount that rounds to nothing reads as zero, not minus zero.
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
    return out;
}

std::string DecimalText::GeneralNumber(float value) {
    if (value == 0) return "0";  // also for -0
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

std::string DecimalText::GeneralNumber(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";  // also for -0
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return std::string(text, written.ptr);
}

float DecimalText::FloatOrZero(std::string_view text) {
    return static_cast<float>(ParseAmount(text).value_or(0));
}

std::optional<int64_t> DecimalText::ParsePaise(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Up to 15 digits of rupees, times 100, stay well inside 64 bits. Signs fail the digit test,
    // and ".5" fails for its empty whole part.
    if (whole.empty() || whole.size() > 15 || !digits(whole) || !digits(fraction)) return std::nullopt;
    // An empty part passes the digit test, so "5." has to be refused separately.
    if (dot != std::string_view::npos && fraction.empty()) return std::nullopt;
    if (fraction.size() > 2) {
        if (fraction.substr(2).find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        fraction = fraction.substr(0, 2);
    }
    int64_t paise = 0;
    for (char c : whole) paise = paise * 10 + (c - '0');
    paise *= 100;
    // A single decimal counts tens of paise: "20.5" gives 2000 + 50 = 2050, and "20.05" gives
    // 2005.
    if (!fraction.empty()) paise += (fraction[0] - '0') * 10 + (fraction.size() > 1 ? fraction[1] - '0' : 0);
    return paise;
}
