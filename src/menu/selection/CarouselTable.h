#pragma once

#include <cstdint>
#include <string>

#include "menu/selection/RoomData2.h"

// One table of a carousel: the record the screen shows, with what the hand-off needs beside it (the
// table's duration and type for the match server, the entry in whole paise for the balance check).
// A plain record.
struct CarouselTable {
    RoomData2 room;
    std::string RoomTime;  // whole seconds, as text
    std::string RoomType;
    int64_t entryPaise = 0;  // the entry as sent, exactly
};
