#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// One tournament as the lobby keeps it: read from a "/getTournaments" row, marked with the player's
// registration. The list row and the details panel share one object per tournament.
struct Tournament {
    std::string tournamentId;
    std::string title;
    std::string desc;
    std::chrono::local_seconds startTime{};  // of the current round, as the server's local time
    float entryFee = 0;                      // rupees
    float winningPrice = 0;                  // rupees
    int32_t playerLimitInRoom = 0;           // players per table
    int32_t totalRegisteredUsers = 0;
    int32_t maxRegistrationLimitInTournament = 0;
    float commission = 0;  // percent
    int32_t tokenMoveTime = 0;
    int32_t rollDiceTime = 0;
    bool isRegistered = false;
    bool isQuickMode = false;
    bool isLost = false;  // the registration's round status is neither "Pending" nor "Win"
    bool isTournamentEnded = false;
    int32_t roundNo = 0;      // the tournament's current round
    int32_t userRoundNo = 1;  // the round of the player's registration

    // The reply's own texts, shown on the list row as they came.
    std::string entryText, playersText, prizeText, startTimeText;
};
