#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The names the winners reply lists under one round, in reply order. A plain record.
struct RoundWinners {
    int32_t roundNo = 0;
    std::vector<std::string> winners;
};
