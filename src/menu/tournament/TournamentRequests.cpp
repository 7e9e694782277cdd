/*
 * Builds the JSON request bodies by joining fixed text with ids that JsonString has quoted.
 */
#include "menu/tournament/TournamentRequests.h"

#include <nlohmann/json.hpp>

namespace {

// dump() adds the quotes and escapes quotes, backslashes and control characters; it throws on text
// that is not valid UTF-8.
std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

}  // namespace

std::string TournamentRequests::UserBody(std::string_view userId) {
    return "{\"userId\":" + JsonString(userId) + "}";
}

std::string TournamentRequests::WinnersBody(std::string_view tournamentId) {
    return "{\"tournamentId\":" + JsonString(tournamentId) + "}";
}

std::string TournamentRequests::RegistrationBody(std::string_view userId, std::string_view tournamentId) {
    return "{\"userId\":" + JsonString(userId) + ", \"tournamentId\":" + JsonString(tournamentId) + "    }";
}
