#pragma once

#include <chrono>
#include <optional>
#include <string_view>

// The tournament host's clock text, "12/18/2026, 1:05:00 PM": month/day/year, a comma, a blank, the
// 12-hour time and AM or PM (month, day and hour without leading zeros). Stateless.
class ServerClock {
public:
    // The local date-time the text names; none for any text that does not read that way.
    static std::optional<std::chrono::local_seconds> Parse(std::string_view text);
};
