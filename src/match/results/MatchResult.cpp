/*
 * Judges a finished match by who finished first and keeps its counter in a table with a row per
 * game mode. Counting and reading choose the column through the same function and check the row
 * first, so a mode outside the table changes nothing and reads as 0.
 */
#include "match/results/MatchResult.h"

namespace {
bool InTable(GameMode mode) {
    const int row = static_cast<int>(mode);
    return row >= 0 && row < kGameModeCount;
}

int Read(const PlayerProgressData& progress, GameMode mode, MatchCounters counter) {
    return InTable(mode) ? progress.winMatches[static_cast<int>(mode)][static_cast<int>(counter)] : 0;
}
}  // namespace

bool MatchResult::IsWon(const MatchDetails& match, const std::string& localUserId) {
    return match.winnersList && !match.winnersList->empty() && match.winnersList->front() == localUserId;
}

MatchCounters MatchResult::Counter(bool isQuickMode, bool lost) {
    // The sum relies on the enumerators' numbers: a lost quick match gives 1 + 2 = 3.
    return static_cast<MatchCounters>((isQuickMode ? 1 : 0) + (lost ? 2 : 0));
}

bool MatchResult::Count(PlayerProgressData& progress, GameMode mode, bool isQuickMode, bool lost) {
    if (!InTable(mode)) return false;
    ++progress.Count(mode, Counter(isQuickMode, lost));
    return true;
}

int MatchResult::Wins(const PlayerProgressData& progress, GameMode mode, bool isQuickMode) {
    return Read(progress, mode, Counter(isQuickMode, false));
}

int MatchResult::Losses(const PlayerProgressData& progress, GameMode mode, bool isQuickMode) {
    return Read(progress, mode, Counter(isQuickMode, true));
}
