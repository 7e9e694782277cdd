/*
 * Turns date texts and UTC moments into local wall-clock seconds, so that the results of Parse and
 * LocalNow can be compared directly. Parse returns nothing unless the whole text is a real date
 * and time.
 */
#include "menu/login/LastSpinDate.h"

#include <cstdio>
#include <string>

namespace {

// 2019-05-13T14:45:26Z, the moment the zero date stands for (its .074 s are below the resolution kept).
constexpr std::time_t kZeroDateUtc = 1557758726;

}  // namespace

std::chrono::local_seconds LastSpinDate::ToLocal(std::time_t utc) {
    std::tm parts{};
    localtime_r(&utc, &parts);
    using namespace std::chrono;
    const local_days day{year(parts.tm_year + 1900) / month(static_cast<unsigned>(parts.tm_mon + 1)) /
                         static_cast<unsigned>(parts.tm_mday)};
    return day + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::chrono::local_seconds LastSpinDate::LocalNow() {
    return ToLocal(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

std::optional<std::chrono::local_seconds> LastSpinDate::Parse(std::string_view text) {
    if (text == kServerZeroDate) return ToLocal(kZeroDateUtc);
    // Cutting at the dot also drops a zone letter behind the fraction, as in "10:20:30.5Z"; the
    // next line handles one without a fraction.
    std::string date(text.substr(0, text.find('.')));
    if (!date.empty() && (date.back() == 'Z' || date.back() == 'z')) date.pop_back();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    char separator = 0;
    // %n does not count as a conversion, so success is 7; it records the length read, which
    // rejects trailing text.
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &separator, &h, &mi, &s,
                    &used) != 7 ||
        (separator != ' ' && separator != 'T') || static_cast<size_t>(used) != date.size())
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day day{year(y), month(static_cast<unsigned>(mo)),
                             std::chrono::day(static_cast<unsigned>(d))};
    // ok() refuses days such as 30 February; %2d can read a sign, hence the checks below zero.
    if (!day.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return local_days(day) + hours(h) + minutes(mi) + seconds(s);
}
