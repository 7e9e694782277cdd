#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/RecordRead.h"
#include "menu/leaderboard/LeaderBoardDetails.h"

// The "/leaderboard" reply, read with the typed reader: a failed read is a value, never a throw.
struct LeaderBoardData {
    std::string message;
    int32_t success = 0;  // 1 = the list is meant to be shown
    bool status = false;
    std::vector<LeaderBoardDetails> data;  // server order

    static RecordRead<LeaderBoardData> Read(std::string_view text);
};
