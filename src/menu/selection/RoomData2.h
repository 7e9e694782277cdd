#pragma once

#include <string>

// One table as the carousel set-up screen keeps it, amounts in 32-bit floats. A plain record.
struct RoomData2 {
    std::string roomId;
    std::string roomName;
    float entryAmount = 0;    // rupees
    float winningAmount = 0;  // rupees: the pooled entries less the commission
    float commission = 0;     // percent
};
