#pragma once

#include <string>
#include <string_view>

// The bodies of the tournament host's requests, written as text in the layouts the host reads; each
// id is a JSON string, escaped. Stateless.
class TournamentRequests {
public:
    // {"userId":"5"}
    static std::string UserBody(std::string_view userId);
    // {"tournamentId":"1"}
    static std::string WinnersBody(std::string_view tournamentId);
    // {"userId":"5", "tournamentId":"1"    }
    static std::string RegistrationBody(std::string_view userId, std::string_view tournamentId);
};
