// The stored end time and the countdown's time text.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "menu/spin/BinaryDateText.h"
#include "menu/spin/SpinCountdown.h"

namespace {

using namespace std::chrono_literals;

TEST(BinaryDateTextTest, WritesUtcTicksWithTheTopBitAndReadsThemBack) {
    // 2026-12-30 02:00:00 UTC: 639'341'928'000'000'000 ticks since year 1, top bit set.
    const int64_t end = 1'798'596'000'000;
    const std::string text = BinaryDateText::Write(end);
    // Bits 62 and 63 hold the kind and the bits below them the ticks. Bit 63 is also the sign bit,
    // so the cast makes the number negative, hence the '-' checked next.
    EXPECT_EQ(text, std::to_string(static_cast<int64_t>(639'341'928'000'000'000ULL | (1ULL << 63))));
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(BinaryDateText::Read(text), end);
    // A millisecond is 10'000 ticks, so an odd one must survive the round trip unrounded.
    EXPECT_EQ(BinaryDateText::Read(BinaryDateText::Write(end + 1)), end + 1);
    // The UTC kind (bit 62) names the same moment.
    EXPECT_EQ(BinaryDateText::Read(std::to_string(639'341'928'000'000'000LL | (1LL << 62))), end);
}

TEST(BinaryDateTextTest, NoEndTimeForZeroOrAnUnreadableText) {
    // The long row of nines overflows 64 bits; the last text, 2^62 - 1, fits but is still refused.
    for (const char* text : {"0", "", "abc", "12x", " 5", "-", "99999999999999999999", "4611686018427387903"})
        EXPECT_FALSE(BinaryDateText::Read(text).has_value()) << '"' << text << '"';
}

TEST(SpinCountdownTest, ShowsTheHoursWithinTheDay) {
    // Whole days drop out, and a part of a second is cut: 14h - 1500ms is 13:59:58.5 and shows
    // 13:59:58.
    const struct {
        std::chrono::milliseconds left;
        const char* shown;
    } cases[] = {{14h, "14:00:00"},      {14h - 1s, "13:59:59"}, {14h - 1500ms, "13:59:58"}, {25h, "1:00:00"},
                 {24h - 1s, "23:59:59"}, {1s, "0:00:01"},        {59min + 5s, "0:59:05"}};
    for (const auto& c : cases) EXPECT_EQ(SpinCountdown::FormatTime(c.left), c.shown) << c.left.count();
}

}  // namespace
