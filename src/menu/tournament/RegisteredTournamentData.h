#pragma once

#include <cstdint>
#include <string>

// One of the player's registrations, from a "/getTournamentListByUserId" row. A plain record.
struct RegisteredTournamentData {
    std::string tournamentId;
    int32_t roundNo = 0;
    std::string roundStatus;  // "Pending", "Win" or what the server calls a loss
};
