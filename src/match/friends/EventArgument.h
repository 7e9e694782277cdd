#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// The argument lists of the join-request events, which carry one object: the list's text less its
// brackets must read as one object, so a list of more than one argument is no such event. Stateless.
class EventArgument {
public:
    static std::optional<nlohmann::ordered_json> OnlyObject(const nlohmann::json& args);
};
