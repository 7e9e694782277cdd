/*
 * Turns one game mode's win and loss counters into captioned rows. For picks the counters out of
 * the mode's row, and MakeRow does the arithmetic and the text, so the three results share one
 * formula.
 */
#include "account/profilehub/ProfileHubStats.h"

#include <charconv>

ProfileHubStats ProfileHubStats::For(const PlayerProgressData& progress, GameMode mode) {
    const auto& row = progress.winMatches[static_cast<int>(mode)];
    const int classicWins = row[static_cast<int>(MatchCounters::ClassicWin)];
    const int quickWins = row[static_cast<int>(MatchCounters::QuickWin)];
    const int classicGames = classicWins + row[static_cast<int>(MatchCounters::ClassicLose)];
    const int quickGames = quickWins + row[static_cast<int>(MatchCounters::QuickLose)];
    // The average comes from summed wins and games: 3/5 and 1/10 give 4/15, not the mean of 60%
    // and 10%.
    return {MakeRow("Classic Mode Win Matches ", classicWins, classicGames),
            MakeRow("Quick Mode Win Matches ", quickWins, quickGames),
            MakeRow("Average Win Matches ", classicWins + quickWins, classicGames + quickGames)};
}

ProfileHubStats::Row ProfileHubStats::MakeRow(std::string_view caption, int wins, int games) {
    // No games reads 0%, not a division by zero.
    const float percent = games > 0 ? static_cast<float>(wins) * 100.0f / static_cast<float>(games) : 0.0f;
    char shortest[32];
    char* end = std::to_chars(shortest, shortest + sizeof shortest, percent).ptr;
    // Cuts without rounding: 2 wins in 3 games read 66.66%, not 66.67%.
    const std::string cut = std::string(shortest, static_cast<size_t>(end - shortest)).substr(0, 5);
    return {percent / 100.0f, std::string(caption) + std::to_string(wins) + "/" + std::to_string(games) + " (" + cut + "%)"};
}
