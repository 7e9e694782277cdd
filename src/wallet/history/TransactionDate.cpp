/*
 * Reads a date text by fixed character positions into checked fields and prints them for the list.
 * IsDefault and Format both go through Parse, so they agree on what is unreadable: such a text is
 * default to the one and prints as the default date in the other. What follows the seconds is
 * ignored, so a zone suffix shifts nothing.
 */
#include "wallet/history/TransactionDate.h"

#include <cstdio>

namespace {

// Digits text[at, at + count) as a number; none when one of them is no digit or the text is too short.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    if (text.size() < at + count) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be within 1 to 12, since it indexes the table.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<TransactionDate::Fields> TransactionDate::Parse(std::string_view text) {
    // yyyy-MM-ddTHH:mm[:ss...]; a space may stand for the "T".
    if (text.size() < 16 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':')
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    Fields f{.year = *year, .month = *month, .day = *day, .hour = *hour, .minute = *minute};
    // Seconds count only when both digits fit: "2024-03-05T10:20:5" has 18 characters, so its
    // seconds stay 0.
    if (text.size() >= 19 && text[16] == ':') {
        const auto second = Digits(text, 17, 2);
        if (!second) return std::nullopt;
        f.second = *second;
    }
    // The month is tested before DaysIn uses it as an index. 2023-02-29 fails here because DaysIn
    // gives 28.
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1 || f.day > DaysIn(f.year, f.month) || f.hour > 23 ||
        f.minute > 59 || f.second > 59)
        return std::nullopt;
    return f;
}

bool TransactionDate::IsDefault(const std::optional<std::string>& created) {
    const auto f = created ? Parse(*created) : std::nullopt;
    return !f || (f->year == 1 && f->month == 1 && f->day == 1 && f->hour == 0 && f->minute == 0 && f->second == 0);
}

std::string TransactionDate::Format(const std::optional<std::string>& created) {
    const Fields f = (created ? Parse(*created) : std::nullopt).value_or(Fields{});
    // The text takes 16 characters and a terminator; Parse's ranges keep each field within its
    // width.
    char text[20];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", f.month, f.day, f.year, f.hour, f.minute);
    return text;
}
