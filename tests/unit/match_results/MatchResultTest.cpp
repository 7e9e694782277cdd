/*
 * Checks the rules behind the result screens without building a screen: who won, which counter
 * that raises and which analytics event it logs. The counting test chains the calls, as the
 * winners list decides won or lost, that flag picks the counter, and the tallies are read back
 * from the same progress record. The event test is a plain table over screen and mode.
 */
#include <gtest/gtest.h>

#include "match/results/MatchResult.h"
#include "match/results/ResultAnalytics.h"

namespace {

// One row of the counting table. The local player is U1 throughout, so the row is a win just when
// U1 stands first in winners; an absent list is a case of its own beside the empty one.
struct CountCase {
    GameMode mode;
    bool quick;
    std::optional<std::vector<std::string>> winners;
    MatchCounters counted;
};

// The result is the first finisher; the counter is the mode's row and the variant's column.
TEST(MatchResultTest, CountsByModeVariantAndResult) {
    using V = std::vector<std::string>;
    const CountCase cases[] = {
        {GameMode::OFFLINE, false, V{"U1", "-99"}, MatchCounters::ClassicWin},
        {GameMode::OFFLINE, true, V{"U1"}, MatchCounters::QuickWin},
        {GameMode::ONLINE, true, V{"P2", "U1"}, MatchCounters::QuickLose},
        {GameMode::ONLINE, false, V{"P2"}, MatchCounters::ClassicLose},
        {GameMode::PlAY_WITH_FRIENDS, false, V{"U1"}, MatchCounters::ClassicWin},
        {GameMode::LOCAL_PLAYER, true, V{"-99", "U1"}, MatchCounters::QuickLose},
        {GameMode::TOURNAMENT, false, V{"U1"}, MatchCounters::ClassicWin},
        // Nobody finished: a loss.
        {GameMode::TOURNAMENT, true, V{}, MatchCounters::QuickLose},
        {GameMode::ONLINE, false, std::nullopt, MatchCounters::ClassicLose},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.counted));
        MatchDetails match;
        match.winnersList = c.winners;
        const bool won = MatchResult::IsWon(match, "U1");
        PlayerProgressData progress;
        // Starting at 4 tells an increment, which gives 5, from a counter that is merely set to 1.
        progress.Count(c.mode, c.counted) = 4;
        // The last argument means lost, hence the negation.
        ASSERT_TRUE(MatchResult::Count(progress, c.mode, c.quick, !won));
        PlayerProgressData expected;
        expected.Count(c.mode, c.counted) = 5;
        // Comparing the whole table also catches a count that lands in a second cell.
        EXPECT_EQ(progress.winMatches, expected.winMatches);
        EXPECT_EQ(won ? MatchResult::Wins(progress, c.mode, c.quick)
                      : MatchResult::Losses(progress, c.mode, c.quick),
                  5);
    }
}

// A mode read from a damaged record counts nothing instead of writing outside the table.
TEST(MatchResultTest, ModeOutsideTheTableCountsNothing) {
    PlayerProgressData progress;
    EXPECT_FALSE(MatchResult::Count(progress, static_cast<GameMode>(7), false, true));
    EXPECT_EQ(progress.winMatches, PlayerProgressData{}.winMatches);
    // Reading has to respect the bounds as well: -1 lies below the table as 7 lies above it, and
    // the tally is then 0.
    EXPECT_EQ(MatchResult::Wins(progress, static_cast<GameMode>(-1), false), 0);
}

// The two screens differ for LOCAL_PLAYER: the panels log it as practice, the ranked list as a
// match with friends.
TEST(MatchResultTest, AnalyticsEventByScreenAndMode) {
    using S = ResultAnalytics::Screen;
    struct Case {
        S screen;
        GameMode mode;
        const char* event;  // null: none
        const char* parameter;
    };
    const Case cases[] = {
        {S::Panels, GameMode::OFFLINE, "PracticeMode", "PracticeModeEnd"},
        {S::Panels, GameMode::LOCAL_PLAYER, "PracticeMode", "PracticeModeEnd"},
        {S::Panels, GameMode::ONLINE, "Online_Multiplayer", "OnlineMultiplayer_End"},
        {S::Panels, GameMode::PlAY_WITH_FRIENDS, "Play_With_Friends", "PlayWithFriends_End"},
        {S::Panels, GameMode::TOURNAMENT, nullptr, nullptr},
        {S::RankedList, GameMode::OFFLINE, "PracticeMode", "PracticeModeEnd"},
        {S::RankedList, GameMode::ONLINE, "Online_Multiplayer", "OnlineMultiplayer_End"},
        {S::RankedList, GameMode::PlAY_WITH_FRIENDS, "Play_With_Friends", "PlayWithFriends_End"},
        {S::RankedList, GameMode::LOCAL_PLAYER, "Play_With_Friends", "PlayWithFriends_End"},
        {S::RankedList, GameMode::TOURNAMENT, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen) * 10 + static_cast<int>(c.mode));
        const auto event = ResultAnalytics::For(c.screen, c.mode);
        ASSERT_EQ(event.has_value(), c.event != nullptr);
        // Rows without an event stop here, because a null c.event must not reach the std::string
        // below.
        if (!event) continue;
        EXPECT_EQ(event->name, c.event);
        EXPECT_EQ(event->parameter, c.parameter);
        // The flag follows the event and not the mode, so LOCAL_PLAYER is online on the ranked
        // list and offline on the panels.
        EXPECT_EQ(event->isOnline, std::string(c.event) != "PracticeMode");
    }
}

}  // namespace
