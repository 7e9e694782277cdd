#pragma once

#include <cstdint>
#include <string>

// One table of the bet table as the set-up screens keep it: read from a "/getRoomDetails" row, with
// the prize worked out on the phone. A plain record.
struct RoomData {
    std::string roomId;
    std::string roomName;
    double entryAmount = 0;    // rupees
    double winningAmount = 0;  // rupees: the pooled entries less the commission
    double commission = 0;     // percent
    int32_t playercount = 0;   // no screen fills it
    std::string RoomTime;      // whole seconds, as text
    std::string RoomType;
    std::string mode;       // "Classic" or "Quick"
    std::string isPrivate;  // "Yes" or "No"
};
