#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// "sendJoinRequest": a player asks one player of an open private room to let them in.
struct sendjoinRequest_data {
    int64_t tableIdTOJoin = 0;
    int64_t senderUserId = 0;  // 0 for an id that is no number (a guest's empty one)
    std::string senderUserName;
    std::string senderSocketId;
    std::string receiverSocketId;

    // From this player to the player at `receiverSocketId` of table `tableId`.
    static sendjoinRequest_data For(int64_t tableId, std::string_view senderUserId,
                                    std::string senderUserName, std::string senderSocketId,
                                    std::string receiverSocketId);

    nlohmann::ordered_json ToJson() const {
        return {{"tableIdTOJoin", tableIdTOJoin},
                {"senderUserId", senderUserId},
                {"senderUserName", senderUserName},
                {"senderSocketId", senderSocketId},
                {"receiverSocketId", receiverSocketId}};
    }
};
