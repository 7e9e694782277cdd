/*
 * Checks what users type into account and payment fields, and turns match counters, dates and
 * order data into values to show or send. The validators convert UTF-8 to UTF-16 first because
 * their limits count code units; only the two that merely refuse empty text skip that step. The
 * progress functions read one table of counters, indexed by game mode and then by result. Nothing
 * is kept between calls: the log and the random generator come from the caller.
 */
#include "core/util/Utility.h"

#include <algorithm>
#include <cstdio>

#include "core/util/DecimalText.h"
#include "core/util/UnicodeClasses.h"
#include "engine/app/Random.h"
#include "engine/log/Logger.h"
#include "engine/render/Texture.h"
#include "engine/ui/Utf8.h"

namespace {

// ASCII only, unlike AllDecimalDigits, so an accented letter or a digit of another script ends a
// run in the PAN check.
bool IsAsciiLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Counts up while pred holds and falls back to 0 at a miss, keeping the highest count. For letters
// in AB12CDE the run goes 1, 2, 0, 0, 1, 2, 3, so the result is 3. Empty text gives 0.
template <class Pred>
size_t LongestRun(const std::u16string& text, Pred pred) {
    size_t best = 0, run = 0;
    for (char16_t c : text) {
        run = pred(c) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Fewer random characters than this give one user the same order id again within a few hundred
// withdrawals (100 × 26^4 ≈ 46 million ids per user id at this floor).
constexpr int kMinRandomCharacters = 6;

}  // namespace

std::u16string Utility::Utf16(std::string_view text) {
    std::u16string out;
    for (char32_t c : engine::DecodeUtf8(text)) {
        // Code points above 0xFFFF take two units, so one such character counts twice towards a
        // length limit. For U+1F600, v is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower
        // ten, 0x200, give 0xDE00.
        if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

// True for empty text as well, so callers must test the length themselves. Digits of other scripts
// count too, not just 0 to 9.
bool Utility::AllDecimalDigits(const std::u16string& text) {
    return std::all_of(text.begin(), text.end(), UnicodeClasses::IsDecimalDigit);
}

bool Utility::IsValidAdharNo(std::string_view text) {
    const auto u = Utf16(text);
    return u.size() == 12 && AllDecimalDigits(u);
}

bool Utility::IsValidMobileNo(std::string_view text) {
    const auto u = Utf16(text);
    return u.size() == 10 && AllDecimalDigits(u);
}

bool Utility::IsValidAccountNo(std::string_view text) {
    const auto u = Utf16(text);
    return u.size() >= 6 && AllDecimalDigits(u);
}

bool Utility::IsValidIFSC(std::string_view text) {
    const size_t n = Utf16(text).size();
    return n >= 6 && n <= 11;
}

// Needs a run of at least five letters and one of at least four digits, wherever they stand in the
// ten units. ABCDE1234F passes with runs of 5 and 4; ABCD12345F fails because its longest letter
// run is 4.
bool Utility::IsValidPanNo(std::string_view text) {
    const auto u = Utf16(text);
    return u.size() == 10 && LongestRun(u, IsAsciiLetter) >= 5 && LongestRun(u, IsAsciiDigit) >= 4;
}

// The limits are exclusive: more than 5 means at least six units, more than 2 at least three.
// Spaces count like other characters.
bool Utility::IsValidAadhaarName(std::string_view text) { return Utf16(text).size() > 5; }
bool Utility::IsValidPanName(std::string_view text) { return Utf16(text).size() > 5; }
bool Utility::IsValidAccountHolderName(std::string_view text) { return Utf16(text).size() > 5; }
bool Utility::IsValidbankAddress(std::string_view text) { return Utf16(text).size() > 4; }
bool Utility::IsValidPassword(std::string_view text) { return Utf16(text).size() > 2; }
bool Utility::IsValidBannkName(std::string_view text) { return !text.empty(); }
bool Utility::IsValidUserName(std::string_view text) { return !text.empty(); }

bool Utility::IsValidEmailId(std::string_view text) {
    const auto u = Utf16(text);
    const auto at = u.find(u'@');
    if (at == std::u16string::npos || u.find(u'@', at + 1) != std::u16string::npos) return false;
    const std::u16string local = u.substr(0, at), domain = u.substr(at + 1);
    if (local.empty() || !UnicodeClasses::IsLetter(local.front())) return false;
    if (domain.size() <= 5 || domain.find(u'.') == std::u16string::npos) return false;
    // Hyphens and plus signs are refused here, as are characters beyond 0xFFFF, since each half of
    // a surrogate pair is neither letter nor digit.
    const bool charactersAllowed = std::all_of(u.begin(), u.end(), [](char16_t c) {
        return UnicodeClasses::IsLetterOrDigit(c) || c == u'.' || c == u'_' || c == u'@';
    });
    if (!charactersAllowed) return false;
    for (const char16_t* bad : {u"..", u".@", u"@.", u"._."})
        if (u.find(bad) != std::u16string::npos) return false;
    return u.back() != u'.';
}

std::string Utility::ParseFloatIntoString(float value) { return DecimalText::TwoDecimals(value); }
std::string Utility::ParseFloatIntoString(double value) { return DecimalText::TwoDecimals(value); }

std::optional<std::chrono::local_seconds> Utility::ParseTime(std::string_view dateInString,
                                                             std::string_view timeInString,
                                                             engine::Logger& log) {
    using namespace std::chrono;
    // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string date(dateInString);
    int a = 0, b = 0, c = 0, hh = 0, mm = 0, ss = 0;
    char s1 = 0, s2 = 0;
    int consumed = 0;
    // %n stores how many characters were read and does not add to the result, so 5 means three
    // numbers and two separators. The separators must match: 05-03/2024 is refused.
    if (std::sscanf(date.c_str(), "%d%c%d%c%d%n", &a, &s1, &b, &s2, &c, &consumed) < 5 || s1 != s2 ||
        (s1 != '-' && s1 != '/'))
        return std::nullopt;
    // Year first for ISO texts, day first otherwise.
    const bool yearFirst = a > 31;
    // In 2024-03-05 a is the year and c the day; in 05/03/2024 it is the other way round. ok()
    // then refuses dates such as 30 February.
    const year_month_day day{year(yearFirst ? a : c), month(static_cast<unsigned>(b)),
                             std::chrono::day(static_cast<unsigned>(yearFirst ? c : a))};
    if (!day.ok()) return std::nullopt;
    std::string rest = date.substr(consumed);
    if (!rest.empty()) {
        if (rest[0] != 'T' && rest[0] != ' ') return std::nullopt;
        int used = 0;
        // Seconds are optional. The first %n sets used after the minutes and the second moves it
        // on when seconds follow, so the search below starts at the first unread character.
        // Anything but spaces there, such as a Z or a fraction, refuses the text.
        const int n = std::sscanf(rest.c_str() + 1, "%2d:%2d%n:%2d%n", &hh, &mm, &used, &ss, &used);
        if (n < 2 || hh > 23 || mm > 59 || ss > 59 ||
            rest.find_first_not_of(" ", 1 + used) != std::string::npos)
            return std::nullopt;
    }
    auto when = local_days{day} + hours(hh) + minutes(mm) + seconds(ss);

    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        // Empty parts are kept, so an empty text gives one part and ends in the branch for too
        // few.
        const size_t colon = timeInString.find(':', start);
        parts.push_back(timeInString.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (parts.size() < 3) {
        log.Info("Format exception found time is in not in correct format = " + std::string(timeInString));
        return when;
    }
    int32_t h = 0, m = 0, s = 0;
    if (!DecimalText::ParseWhole(parts[0], h) || !DecimalText::ParseWhole(parts[1], m) ||
        !DecimalText::ParseWhole(parts[2], s))
        return std::nullopt;
    // Adds to the time the date text held instead of replacing it: 2024-03-05 10:00 with 1:30:00
    // gives 11:30.
    return when + hours(h) + minutes(m) + seconds(s);
}

std::string Utility::DateTimeText(std::chrono::local_seconds when) {
    using namespace std::chrono;
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // floor rounds towards the past, so moments before 1970 still leave a time of day that is not
    // negative.
    const auto day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{when - day};
    const int hour = static_cast<int>(time.hours().count());
    char text[64];
    // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 1 PM.
    std::snprintf(text, sizeof text, "%u %s %d, %d:%02d:%02d %s", static_cast<unsigned>(date.day()),
                  kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<int>(date.year()),
                  hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), hour < 12 ? "AM" : "PM");
    return text;
}

// OFFLINE and LOCAL_PLAYER matches stay out of this total and of the losses below, though
// GetUserLevel gives points for them.
int32_t Utility::GetTotalWinMatches(const PlayerProgressData::Counters& winMatches) {
    int32_t total = 0;
    for (GameMode mode : {GameMode::ONLINE, GameMode::PlAY_WITH_FRIENDS, GameMode::TOURNAMENT}) {
        const auto& row = winMatches[static_cast<int>(mode)];
        total +=
            row[static_cast<int>(MatchCounters::ClassicWin)] + row[static_cast<int>(MatchCounters::QuickWin)];
    }
    return total;
}

int32_t Utility::GetTotalLoseMatches(const PlayerProgressData::Counters& winMatches) {
    int32_t total = 0;
    for (GameMode mode : {GameMode::ONLINE, GameMode::PlAY_WITH_FRIENDS, GameMode::TOURNAMENT}) {
        const auto& row = winMatches[static_cast<int>(mode)];
        total += row[static_cast<int>(MatchCounters::ClassicLose)] +
                 row[static_cast<int>(MatchCounters::QuickLose)];
    }
    return total;
}

// Each 25 points make a level, starting from level 1. Three classic wins online and two in a
// tournament give 15 + 16 = 31 points, so the result is level 2 and 6 / 25 = 0.24.
std::array<float, 2> Utility::GetUserLevel(const PlayerProgressData& progress, engine::Logger& log) {
    auto row = [&](GameMode mode) { return progress.winMatches[static_cast<int>(mode)]; };
    constexpr int CW = 0, QW = 1, CL = 2, QL = 3;
    int64_t points = 0;
    for (GameMode mode : {GameMode::ONLINE, GameMode::PlAY_WITH_FRIENDS}) {
        const auto r = row(mode);
        // The 64-bit factors keep large counters from overflowing 32 bits when multiplied or
        // summed.
        points += 5LL * r[CW] + 4LL * r[QW] + 3LL * (int64_t{r[CL]} + r[QL]);
    }
    const auto t = row(GameMode::TOURNAMENT);
    points += 8LL * t[CW] + 7LL * t[QW] + 5LL * (int64_t{t[CL]} + t[QL]);
    for (GameMode mode : {GameMode::OFFLINE, GameMode::LOCAL_PLAYER}) {
        const auto r = row(mode);
        // Integer division works on each counter by itself: one classic and one quick win give 0
        // points, not 1.
        points += r[CW] / 2 + r[QW] / 2 + r[CL] / 4 + r[QL] / 4;
    }
    int level = 1;
    for (int round = 1; round <= 100; ++round) {
        if (round == 100) log.Error("Loop going in infinite loop GetUserLevel.while ");
        if (points < 25) break;
        ++level;
        points -= 25;
    }
    return {static_cast<float>(level), static_cast<float>(points) / 25.0f};
}

std::string Utility::GetOrderId(std::string_view prefixName, int charLimit, std::string_view userId,
                                engine::Random& random) {
    std::string id = std::string(prefixName) + std::string(userId);
    int n = charLimit - static_cast<int>(id.size());
    // The cut needs at least seven characters; a shorter prefix and user id stay whole however
    // little room is left for random ones. After the cut, n is counted again from the six kept.
    if (n < kMinRandomCharacters && id.size() >= 7) {
        id = id.substr(id.size() - 7, 6);
        n = charLimit - 6;
    }
    // Takes two of the n places for digits and leaves the rest to letters: n = 8 gives two digits
    // and six letters. With n at 1 or 2 only letters are added.
    if (n >= 3) {
        for (int i = 0; i < 2; ++i) id += static_cast<char>('0' + random.Range(0, 10));
        n -= 2;
    }
    for (int i = 0; i < n; ++i) id += static_cast<char>('a' + random.Range(0, 26));
    return id;
}

// Copies only the size and the pixels; anything else in the new Texture keeps its default.
std::shared_ptr<engine::Texture> Utility::DuplicateTexture(const engine::Texture& texture) {
    auto copy = std::make_shared<engine::Texture>();
    copy->width = texture.width;
    copy->height = texture.height;
    copy->pixels = texture.pixels;
    return copy;
}
