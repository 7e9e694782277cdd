#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One entry of the leaderboard reply: a player and what the player won in the period.
struct LeaderBoardDetails {
    std::optional<std::string> user_name;  // none when the reply gives no name
    int32_t userId = 0;
    float winWallet = 0;  // rupees
};
