#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The stored form of a moment: the decimal text of a signed 64-bit number whose low 62 bits count
// 100-nanosecond ticks since 0001-01-01 00:00 UTC (proleptic Gregorian) and whose top bit marks a
// local time kept as its UTC equivalent, so the text is negative. Stateless.
class BinaryDateText {
public:
    static std::string Write(int64_t unixMs);
    // The moment a stored text names, in ms since 1970 (UTC); none for "0", a missing value or any
    // text that is no such number.
    static std::optional<int64_t> Read(std::string_view text);
};
