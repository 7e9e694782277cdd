/*
 * Accepts an argument list that holds exactly one object and re-parses its text, with invalid
 * UTF-8 replaced rather than thrown on.
 */
#include "match/friends/EventArgument.h"

std::optional<nlohmann::ordered_json> EventArgument::OnlyObject(const nlohmann::json& args) {
    if (!args.is_array() || args.size() != 1 || !args[0].is_object()) return std::nullopt;
    return nlohmann::ordered_json::parse(
        args[0].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
