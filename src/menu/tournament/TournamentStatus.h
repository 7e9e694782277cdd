#pragma once

#include <chrono>
#include <optional>
#include <string>

struct Tournament;

// What the details panel shows for a tournament that has not ended, at a remaining time before its
// current round's start: the status line, the time line, the description and the action button's
// label (none: the button is hidden). Worked out afresh on every countdown tick; a plain value.
struct TournamentStatus {
    static constexpr int MAX_TIME_TO_REGISTER_TOURNAMENT = 600;  // seconds before the start
    static constexpr int MAX_TIME_TO_JOIN_TOURNAMENT = 120;      // seconds after the start

    std::string status;
    std::string remainingTime;
    std::string desc;
    std::optional<std::string> button;

    static TournamentStatus Of(const Tournament& tournament, std::chrono::seconds remaining);
    // The status of a tournament that has ended.
    static TournamentStatus Ended();
    // [days:]hh:mm:ss; days only when there are any; any negative span reads 00:00:00.
    static std::string GetRemainingTimeToShow(std::chrono::seconds span);
};
