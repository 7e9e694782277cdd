#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// "receiveJoinRequest": someone asks to join a table this player sits at.
struct Join_request_msg_data {
    int64_t tableIdTOJoin = 0;
    std::string senderUserName;
    std::string senderSocketId;

    // None for an argument list that is not one such object.
    static std::optional<Join_request_msg_data> Read(const nlohmann::json& args);
};
