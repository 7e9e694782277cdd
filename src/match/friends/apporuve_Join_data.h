#pragma once

#include <nlohmann/json.hpp>
#include <string>

// "approveJoinRequest" as sent: a player of the room lets the requester in.
struct apporuve_Join_data {
    std::string tableIdTOJoin;   // the requested table id printed as a number
    std::string senderSocketId;  // the requester's connection

    nlohmann::ordered_json ToJson() const {
        return {{"tableIdTOJoin", tableIdTOJoin}, {"senderSocketId", senderSocketId}};
    }
};
