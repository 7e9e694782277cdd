#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/friends/pending_player_data.h"

namespace engine {
class Logger;
}

// One open private room of a "getPendingMatches" reply: only the keys the list and the join requests
// read. A plain record.
struct pending_private_room_data {
    int64_t tableId = 0;
    int32_t matchPlayers = 0;
    double adminCommision = 0;  // percent
    double matchValue = 0;      // entry, rupees
    std::vector<pending_player_data> players1;

    // The prize: the pooled entries less the commission.
    double WinningAmount() const {
        return matchValue * matchPlayers - matchValue * matchPlayers * adminCommision / 100;
    }

    // One argument of the event; none (logged) when it is no such room.
    static std::optional<pending_private_room_data> Read(const nlohmann::ordered_json& room,
                                                         engine::Logger& log);
    // Every readable room of the event's argument list, in order.
    static std::vector<pending_private_room_data> ReadAll(const nlohmann::json& args, engine::Logger& log);
};
