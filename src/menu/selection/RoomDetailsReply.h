#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "menu/selection/RoomData.h"

namespace engine {
class Logger;
}

// The "/getRoomDetails" reply read without throwing: "status" must be the JSON literal true, and each
// row of "result" is read through the text form of its values (numbers may come as numbers or as
// text). A row that lacks one of its keys or whose amounts or size are not numbers is left out and
// logged. Holds its rows for as long as the caller keeps it.
class RoomDetailsReply {
public:
    // One row as sent: the table, with `commission` the row's own "commision", and its size.
    struct Row {
        RoomData room;
        int32_t players = 0;
    };

    RoomDetailsReply(std::string_view serverResponse, engine::Logger& log);

    bool StatusTrue() const { return statusTrue_; }
    const std::vector<Row>& Rows() const { return rows_; }

private:
    bool statusTrue_ = false;
    std::vector<Row> rows_;
};
