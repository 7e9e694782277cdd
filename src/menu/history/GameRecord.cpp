/*
 * Reads one match from its JSON object and converts its date text to a time value and on to
 * display text. ReadFrom takes the fields through the reader, which keeps the failure state, and
 * hands the date to ParseDate. ParseDate reads fixed positions through Digits, then checks what
 * follows the seconds and whether the date exists.
 */
#include "menu/history/GameRecord.h"

#include <cctype>

namespace {

// Exactly `width` digits at text[at...].
bool Digits(std::string_view text, size_t at, size_t width, int& out) {
    if (at + width > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + width; ++i) {
        // isdigit is undefined for negative values, which a plain char outside ASCII can be, hence
        // the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

void GameRecord::ReadFrom(engine::TypedJsonReader& r) {
    r.Int("userId", userId);
    r.Double("tableId", tableId);
    r.Text("gameType", gameType);
    r.Double("betValue", betValue);
    r.Double("winOrLossAmount", winOrLossAmount);
    r.Text("isWin", isWin);
    r.Double("adminCommition", adminCommition);
    r.Double("adminAmount", adminAmount);
    std::string date;
    r.Text("dateAndTime", date);
    if (r.Failed()) return;
    if (auto parsed = ParseDate(date)) dateAndTime = *parsed;
    else r.Fail("\"dateAndTime\" is not a date and time: \"" + date + "\"");
}

std::optional<std::chrono::local_seconds> GameRecord::ParseDate(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test comes first, so that the single-character tests at fixed positions stay
    // inside the text.
    if (text.size() < 19 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, h) || text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' ||
        !Digits(text, 17, 2, s))
        return std::nullopt;
    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        // Counting starts after the dot: ".250Z" gives 4 and leaves "Z", while a lone dot stays at
        // 1 and is refused.
        size_t digits = 1;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        if (digits == 1) return std::nullopt;
        rest.remove_prefix(digits);
    }
    if (rest == "Z") rest = {};
    // Anything still left, such as "+05:30", refuses the whole text.
    if (!rest.empty() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Refuses days the calendar lacks, such as 2023-02-29.
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string GameRecord::DateText() const {
    using namespace std::chrono;
    // Rounds down to midnight, so the remainder lies between 0 and 24 hours even for times before
    // 1970.
    const auto day = floor<days>(dateAndTime);
    const year_month_day date{day};
    const hh_mm_ss time{dateAndTime - day};
    return std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" + std::to_string(static_cast<int>(date.year())) +
           "   " + std::to_string(time.hours().count()) + ":" + std::to_string(time.minutes().count()) + ":" +
           std::to_string(time.seconds().count());
}
