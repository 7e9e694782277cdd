#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/tournament/RoundWinners.h"

// The winners of one tournament, round by round, from a "/getWinLossTourHistory" reply; the winner
// is the first name of the highest round. Cached by the lobby while the tournament's details are
// open; `currentRoundNo` is the page the pop-up shows.
struct TournamentWinners {
    int32_t currentRoundNo = 1;
    int32_t lastRoundNo = -1;
    std::string tournamentWinnerName;
    std::vector<RoundWinners> roundWinners;

    // "response" rows with "round" and "name", in order. None unless "success" reads exactly "1" and
    // some row names a round: a list without a name has no winner to show.
    static std::optional<TournamentWinners> Read(std::string_view serverResponse);
    // The names of round r; null when the reply listed none.
    const RoundWinners* Round(int32_t r) const;
    // "Tournament Winner" for the last round, "Participants" for round 1, else "Round r-1 Winners".
    std::string PageTitle(int32_t r) const;
};
