#pragma once

#include <string>
#include <vector>

#include "menu/leaderboard/LeaderBoardDetails.h"

// The leaderboard's row rules: the first entry of each player in server order, numbered from 1; an
// entry without a name or without winnings keeps its number but gets no row. Stateless.
class LeaderBoardRows {
public:
    struct Row {
        std::string no;       // "no"
        std::string name;     // "Header_"
        std::string amount;   // "Amount", the general number form
    };

    static std::vector<Row> From(const std::vector<LeaderBoardDetails>& entries);
};
