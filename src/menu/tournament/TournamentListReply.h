#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/tournament/RegisteredTournamentData.h"
#include "menu/tournament/Tournament.h"

namespace engine {
class Logger;
}

// The tournament host's list replies read without throwing: "/getTournaments" ("getData" rows) and
// "/getTournamentListByUserId" ("result" rows). Success is a "success" that reads exactly "1". Values
// are read through their text form, so numbers may come as numbers or as text; a missing or
// unreadable value keeps its default, and a row that is no object is left out. Holds what it read
// for as long as the caller keeps it.
class TournamentListReply {
public:
    TournamentListReply(std::string_view serverResponse, engine::Logger& log);

    bool Success() const { return success_; }
    const std::string& Message() const { return message_; }
    // "/getTournaments": not registered, user round 1.
    const std::vector<Tournament>& Tournaments() const { return tournaments_; }
    // "/getTournamentListByUserId".
    const std::vector<RegisteredTournamentData>& Registrations() const { return registrations_; }

    // "success" of any tournament-host reply reads exactly "1".
    static bool IsSuccess(std::string_view serverResponse);

private:
    bool success_ = false;
    std::string message_;
    std::vector<Tournament> tournaments_;
    std::vector<RegisteredTournamentData> registrations_;
};
