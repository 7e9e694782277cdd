/*
 * Pins down the exact results of the text, money, date, level and order id helpers. Most tests are
 * tables: each row gives an input and the result it must have, and a loop runs the helper over
 * them and names the failing row. The helpers get what they need as arguments, including the
 * logger and the random generator, so no game has to be started. Where a helper logs a problem,
 * the test captures the log and also checks that good input leaves it empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Random.h"
#include "engine/log/Logger.h"
#include "engine/render/Texture.h"

namespace {

using Validator = bool (*)(std::string_view);

// One row of the validator table. The check is a plain function pointer, so each validator must be
// callable without an object and share this signature.
struct ValidatorCase {
    const char* name;
    Validator validate;
    std::string text;
    bool valid;
};

TEST(Utility, Validators) {
    // Lengths are counted in UTF-16 units and not in bytes: the three letters written as byte
    // escapes take two units each and so reach the 6 an Aadhaar name needs. Mobile numbers need
    // exactly 10 digits and Aadhaar numbers 12, while account numbers need at least 6. An IFSC is
    // judged by length alone, with 6 and 11 accepted and 5 and 12 refused. For an email address,
    // "ma.in" has 5 characters and is too short a domain, while "mail.in" with 7 passes.
    const ValidatorCase cases[] = {
        {"mobile", Utility::IsValidMobileNo, "9876543210", true},
        {"mobile", Utility::IsValidMobileNo, "98765 3210", false},
        {"mobile", Utility::IsValidMobileNo, "987654321", false},
        {"mobile", Utility::IsValidMobileNo, "९८७६५४३२१०", true},   // Devanagari digits are digits
        {"mobile", Utility::IsValidMobileNo, "98765432１0", true},  // so is a fullwidth one
        {"mobile", Utility::IsValidMobileNo, "987654321x", false},
        {"adhar", Utility::IsValidAdharNo, "123412341234", true},
        {"adhar", Utility::IsValidAdharNo, "1234123412345", false},
        {"account", Utility::IsValidAccountNo, "123456", true},
        {"account", Utility::IsValidAccountNo, "12345", false},
        {"account", Utility::IsValidAccountNo, "12345a", false},
        {"ifsc", Utility::IsValidIFSC, "ab cd!", true},
        {"ifsc", Utility::IsValidIFSC, "SBIN0001234", true},
        {"ifsc", Utility::IsValidIFSC, "SBIN00012345", false},
        {"ifsc", Utility::IsValidIFSC, "SBIN0", false},
        {"pan", Utility::IsValidPanNo, "ABCDE1234F", true},
        {"pan", Utility::IsValidPanNo, "1234ABCDE5", true},  // every pattern matches somewhere
        {"pan", Utility::IsValidPanNo, "ABCDE1234F ", false},
        {"pan", Utility::IsValidPanNo, "ABCD12345F", false},
        {"pan", Utility::IsValidPanNo, "ABCDE123FG", false},
        {"aadhaar name", Utility::IsValidAadhaarName, "Ravi K", true},
        {"aadhaar name", Utility::IsValidAadhaarName, "Ravi ", false},
        {"aadhaar name", Utility::IsValidAadhaarName, "रवि कु", true},  // 6 UTF-16 units
        {"aadhaar name", Utility::IsValidAadhaarName, "\xF0\x9D\x90\x80\xF0\x9D\x90\x81\xF0\x9D\x90\x82",
         true},
        {"pan name", Utility::IsValidPanName, "abcdef", true},
        {"holder", Utility::IsValidAccountHolderName, "abcde", false},
        {"address", Utility::IsValidbankAddress, "Pune1", true},
        {"address", Utility::IsValidbankAddress, "Pune", false},
        {"password", Utility::IsValidPassword, "abc", true},
        {"password", Utility::IsValidPassword, "ab", false},
        {"bank", Utility::IsValidBannkName, "S", true},
        {"bank", Utility::IsValidBannkName, "", false},
        {"user", Utility::IsValidUserName, " ", true},
        {"email", Utility::IsValidEmailId, "ravi@mail.in", true},
        {"email", Utility::IsValidEmailId, "ravi_k.2@mail.co.in", true},
        {"email", Utility::IsValidEmailId, "иван@почта.рф", true},
        {"email", Utility::IsValidEmailId, "रवि@mail.in", false},  // a vowel sign is a mark, not a letter
        {"email", Utility::IsValidEmailId, "ravi@ma.in", false},   // domain of exactly 5
        {"email", Utility::IsValidEmailId, "ravi@mail.in.", false},
        {"email", Utility::IsValidEmailId, "2ravi@mail.in", false},
        {"email", Utility::IsValidEmailId, "_ravi@mail.in", false},
        {"email", Utility::IsValidEmailId, "@mail.in", false},
        {"email", Utility::IsValidEmailId, "ravi@@mail.in", false},
        {"email", Utility::IsValidEmailId, "ravi@mailin", false},
        {"email", Utility::IsValidEmailId, "ravi@mail..in", false},
        {"email", Utility::IsValidEmailId, "ravi.@mail.in", false},
        {"email", Utility::IsValidEmailId, "ravi@.mail.in", false},
        {"email", Utility::IsValidEmailId, "ra._.vi@mail.in", false},
        {"email", Utility::IsValidEmailId, "ra-vi@mail.in", false},
        {"email", Utility::IsValidEmailId, "ravi k@mail.in", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.validate(c.text), c.valid) << c.name << ": \"" << c.text << "\"";
}

TEST(Utility, TwoDecimalAmounts) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero as the number is written in decimal. The double nearest to 2.675
    // lies slightly below it, so rounding the binary value directly would give 2.67; the expected
    // text is 2.68. The same holds for 1.005. A small negative amount that rounds to zero must
    // lose its minus sign.
    const Case cases[] = {{0, "0.00"},      {18, "18.00"},          {0.5, "0.50"},      {2.675, "2.68"},
                          {0.125, "0.13"},  {1.005, "1.01"},        {99.999, "100.00"}, {-1.5, "-1.50"},
                          {-0.001, "0.00"}, {1e9, "1000000000.00"}, {0.004, "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(Utility::ParseFloatIntoString(c.value), c.text) << c.value;
    // Floats carry more error than doubles: 36.9f is about 36.9000015 once widened. Two decimals
    // must hide that.
    EXPECT_EQ(Utility::ParseFloatIntoString(36.9f), "36.90");
    EXPECT_EQ(Utility::ParseFloatIntoString(0.1f + 0.2f), "0.30");
}

TEST(DecimalText, GeneralNumbersAndAmountsReadFromText) {
    // Floats are shown with at most seven significant digits and without trailing zeros. That
    // turns 1234567.8f into 1234568 and hides the error in 0.1f + 0.2f. Negative zero prints as
    // plain "0".
    const struct {
        float value;
        const char* text;
    } floats[] = {{150.5f, "150.5"},      {0, "0"}, {-0.0f, "0"}, {125, "125"}, {0.1f + 0.2f, "0.3"},
                  {1234567.8f, "1234568"}, {37.8f, "37.8"}};
    for (const auto& c : floats) EXPECT_EQ(DecimalText::GeneralNumber(c.value), c.text) << c.value;
    EXPECT_EQ(DecimalText::GeneralNumber(16.0), "16");
    EXPECT_EQ(DecimalText::GeneralNumber(17.6), "17.6");
    EXPECT_EQ(DecimalText::GeneralNumber(-0.0), "0");

    EXPECT_FLOAT_EQ(DecimalText::FloatOrZero("10.5 "), 10.5f);
    // Unreadable text gives 0, the same as a real zero, so a caller that must tell them apart
    // needs one of the parsers that return an optional.
    for (const char* bad : {"abc", "", "12.5x", "nan"}) EXPECT_FLOAT_EQ(DecimalText::FloatOrZero(bad), 0) << bad;

    // Amounts become whole paise without passing through a rounded fraction: "10.5" is 10 * 100 +
    // 50 = 1050. Extra zeros are harmless, so "10.500" is 1050 too, but "10.505" has half a paisa
    // and is refused, not rounded. A point needs digits on both sides. An empty optional means
    // refused, while "000" is a valid 0.
    const struct {
        const char* text;
        std::optional<int64_t> paise;
    } amounts[] = {{"100", 10000},   {" 10.5 ", 1050}, {"0.01", 1},          {"10.500", 1050},
                   {"000", 0},       {"10.505", {}},   {"-1", {}},           {"1,000", {}},
                   {"", {}},         {"10.", {}},      {".5", {}},           {"1e3", {}},
                   {"abc", {}},      {"nan", {}},      {"9999999999999999", {}}};
    for (const auto& c : amounts) EXPECT_EQ(DecimalText::ParsePaise(c.text), c.paise) << c.text;
}

TEST(Utility, DateTimeText) {
    using namespace std::chrono;
    // Local time without a zone, so the expected texts do not depend on the machine that runs the
    // test.
    const auto day = local_days{year(2026) / 12 / 18};
    // On the 12-hour clock the hour after midnight and the hour after noon are both written as 12,
    // and only AM or PM tells them apart. Day and hour have no leading zero; minutes and seconds
    // have two digits.
    EXPECT_EQ(Utility::DateTimeText(day + minutes(5)), "18 Dec 2026, 12:05:00 AM");
    EXPECT_EQ(Utility::DateTimeText(day + hours(12) + minutes(5)), "18 Dec 2026, 12:05:00 PM");
    EXPECT_EQ(Utility::DateTimeText(day + hours(13) + minutes(5) + seconds(9)), "18 Dec 2026, 1:05:09 PM");
    EXPECT_EQ(Utility::DateTimeText(local_days{year(2027) / 1 / 2} + hours(23)), "2 Jan 2027, 11:00:00 PM");
}

TEST(Utility, ParseTime) {
    using namespace std::chrono;
    engine::Logger log;
    engine::Logger::Capture capture(log);
    const auto day = local_days{year(2024) / 3 / 5};
    EXPECT_EQ(Utility::ParseTime("2024-03-05", "9:07:03", log), day + hours(9) + minutes(7) + seconds(3));
    // The day may also come first: 05-03-2024 is 5 March, the same day as above.
    EXPECT_EQ(Utility::ParseTime("05-03-2024", "23:59:59", log), day + hours(23) + minutes(59) + seconds(59));
    // A time inside the date text counts as well: 10 hours from the date plus 1 hour and 30
    // seconds from the time give 11:00:30. The fourth part, 99, is ignored.
    EXPECT_EQ(Utility::ParseTime("2024-03-05T10:00:00", "1:0:30:99", log), day + hours(11) + seconds(30));
    EXPECT_TRUE(capture.Lines().empty());
    // A time with fewer than three parts is logged and left out, and the date alone is still
    // returned. The cases below are different: a bad date or a part that is no number gives no
    // value at all.
    EXPECT_EQ(Utility::ParseTime("2024-03-05", "9:07", log), day);
    EXPECT_TRUE(capture.Contains("Format exception found time is in not in correct format = 9:07"));
    for (auto [date, time] : {std::pair{"", "1:2:3"},
                              {"2024-02-30", "1:2:3"},
                              {"tomorrow", "1:2:3"},
                              {"2024-03-05", "a:2:3"},
                              {"2024-03-05x", "1:2:3"},
                              {"2024-03/05", "1:2:3"}})
        EXPECT_FALSE(Utility::ParseTime(date, time, log)) << date << " " << time;
}

TEST(Utility, WinAndLossTotalsLeaveOutPracticeAndPassAndPlay) {
    PlayerProgressData p;
    // Every mode gets the same row, so the totals show which modes count. Wins are the first two
    // columns and losses the last two: three counted modes give 3 * (1 + 2) = 9 and 3 * (3 + 4) =
    // 21. All five would give 15 and 35.
    for (auto& row : p.winMatches) row = {1, 2, 3, 4};
    EXPECT_EQ(Utility::GetTotalWinMatches(p.winMatches), 9);
    EXPECT_EQ(Utility::GetTotalLoseMatches(p.winMatches), 21);
}

TEST(Utility, UserLevel) {
    engine::Logger log;
    engine::Logger::Capture capture(log);
    // Builds a progress record from the listed counters, leaves the others at zero, and returns
    // the pair of level and progress within that level.
    auto level = [&](std::initializer_list<std::tuple<GameMode, MatchCounters, int>> counts) {
        PlayerProgressData p;
        for (auto [mode, counter, n] : counts) p.Count(mode, counter) = n;
        return Utility::GetUserLevel(p, log);
    };
    using A = std::array<float, 2>;
    EXPECT_EQ(level({}), (A{1, 0}));
    // An online win is worth 5 points and a level takes 25, so one win is 5 / 25 = 0.2 of level 1
    // and five wins reach level 2 exactly. Three practice wins yield a single point, 1 / 25 =
    // 0.04.
    EXPECT_EQ(level({{GameMode::ONLINE, MatchCounters::ClassicWin, 1}}), (A{1, 0.2f}));
    EXPECT_EQ(level({{GameMode::ONLINE, MatchCounters::ClassicWin, 5}}), (A{2, 0}));
    EXPECT_EQ(level({{GameMode::OFFLINE, MatchCounters::ClassicWin, 3}}), (A{1, 0.04f}));
    EXPECT_EQ(level({{GameMode::TOURNAMENT, MatchCounters::QuickLose, 5},
                     {GameMode::LOCAL_PLAYER, MatchCounters::QuickLose, 7}}),
              (A{2, 0.04f}));  // 25 + 7 div 4
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(level({{GameMode::ONLINE, MatchCounters::ClassicWin, 495}}), (A{100, 0.0f}));  // 2,475 points
    EXPECT_TRUE(capture.Contains("Loop going in infinite loop GetUserLevel.while "));
    // 600 wins are 3000 points. Counting stops at level 101, which starts at 2500, and the other
    // 500 points stay in the second value as 500 / 25 = 20. That value can therefore exceed 1,
    // which matters to whoever draws it as a bar.
    EXPECT_EQ(level({{GameMode::ONLINE, MatchCounters::ClassicWin, 600}}), (A{101, 20.0f}));
}

// An empty string passes too, here and in AllLetters, so the callers check the length of the id
// first.
bool AllDigits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }
bool AllLetters(std::string_view s) {
    return s.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

TEST(Utility, OrderIds) {
    engine::Random random(3);
    // The prefix and the user id take 3 of the 14 characters, two digits follow, and letters fill
    // the remaining 9.
    const std::string shortId = Utility::GetOrderId("B", 14, "42", random);
    ASSERT_EQ(shortId.size(), 14u);
    EXPECT_EQ(shortId.substr(0, 3), "B42");
    EXPECT_TRUE(AllDigits(shortId.substr(3, 2)));
    EXPECT_TRUE(AllLetters(shortId.substr(5)));

    const std::string longUser = "abcdefghijklmnopqrst";  // 20 characters
    // Prefix and id together have 21 characters, more than the limit, so 6 of them are kept. With
    // two digits and six letters the id is again 14 long.
    const std::string longId = Utility::GetOrderId("B", 14, longUser, random);
    ASSERT_EQ(longId.size(), 14u);
    EXPECT_EQ(longId.substr(0, 6), "nopqrs");  // the 6 before the last character of "B" + id
    EXPECT_TRUE(AllDigits(longId.substr(6, 2)));
    EXPECT_TRUE(AllLetters(longId.substr(8)));

    // Every user id length gives ids of the limit's length that do not repeat.
    for (size_t length = 1; length <= 24; ++length) {
        const std::string user(length, '7');
        // Uniqueness is checked per user id length. All calls draw from one generator, as the
        // random part is what sets the ids of one user apart.
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            const std::string id = Utility::GetOrderId("B", 14, user, random);
            EXPECT_EQ(id.size(), 14u) << "user id of " << length;
            seen.insert(id);
        }
        EXPECT_EQ(seen.size(), 200u) << "user id of " << length;
    }
}

TEST(Utility, DuplicateTextureIsAnIndependentCopy) {
    // One pixel of four bytes. The source is changed after the copy, so a copy that shared its
    // pixels would show 9 as its first byte.
    engine::Texture source{.width = 1, .height = 1, .pixels = {1, 2, 3, 4}, .version = 5};
    auto copy = Utility::DuplicateTexture(source);
    source.pixels[0] = 9;
    EXPECT_EQ(copy->width, 1);
    EXPECT_EQ(copy->pixels, (std::vector<uint8_t>{1, 2, 3, 4}));
}

}  // namespace
