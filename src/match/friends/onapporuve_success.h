#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// "approveJoinRequest" as received: the table this player was let in to.
struct onapporuve_success {
    int64_t tableId = 0;

    // None for an argument list that is not one such object.
    static std::optional<onapporuve_success> Read(const nlohmann::json& args);
};
