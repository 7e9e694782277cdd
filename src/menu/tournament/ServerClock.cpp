/*
 * Turns the tournament host's clock text into a local date-time by splitting it at the comma, the
 * slashes and the colons, then checking each number's range and the calendar date. The first check
 * that fails ends the parse with no value, so callers never see a partly read time.
 */
#include "menu/tournament/ServerClock.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/DecimalText.h"

namespace {

// Keeps empty pieces, so "1//2" gives three parts and an empty text gives one. The parts are views
// into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

bool Number(std::string_view text, int32_t low, int32_t high, int32_t& out) {
    return DecimalText::ParseWhole(text, out) && out >= low && out <= high;
}

}  // namespace

std::optional<std::chrono::local_seconds> ServerClock::Parse(std::string_view text) {
    using namespace std::chrono;
    const auto halves = Split(text, ',');
    if (halves.size() != 2) return std::nullopt;
    const auto date = Split(halves[0], '/');
    auto time = Split(halves[1], ':');
    if (date.size() != 3 || time.size() != 3) return std::nullopt;

    std::string_view& last = time[2];
    const auto end = last.find_last_not_of(" \t\r\n");
    // Fewer than two characters cannot hold AM or PM, and the substr below would start before the
    // text.
    if (end == std::string_view::npos || end < 1) return std::nullopt;
    last = last.substr(0, end + 1);
    const std::string_view half = last.substr(last.size() - 2);
    if (half != "AM" && half != "PM") return std::nullopt;
    // This leaves "00 " as the seconds of "1:05:00 PM", so the format reads only because
    // ParseWhole is expected to take surrounding blanks.
    last.remove_suffix(2);

    int32_t month = 0, day = 0, yearNo = 0, hour = 0, minute = 0, second = 0;
    if (!Number(date[0], 1, 12, month) || !Number(date[1], 1, 31, day) || !Number(date[2], 1, 9999, yearNo) ||
        !Number(time[0], 1, 12, hour) || !Number(time[1], 0, 59, minute) || !Number(time[2], 0, 59, second))
        return std::nullopt;
    const year_month_day ymd{year(yearNo), std::chrono::month(static_cast<unsigned>(month)),
                             std::chrono::day(static_cast<unsigned>(day))};
    // The range checks let 2/30 through; the calendar check refuses it.
    if (!ymd.ok()) return std::nullopt;
    // 12 AM is midnight, 12 PM noon.
    const int32_t hour24 = (hour % 12) + (half == "PM" ? 12 : 0);
    // 1:05:00 PM gives 1 % 12 + 12 = 13, so 13:05:00.
    return local_days{ymd} + hours(hour24) + minutes(minute) + seconds(second);
}
