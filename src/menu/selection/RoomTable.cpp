/*
 * Filters, prices and sorts the parsed reply rows for the set-up screens. Rooms serves a list of
 * one table size, CarouselTables splits public tables into three sizes, and both take their prizes
 * from WinningAmount. The input rows are copied, not changed.
 */
#include "menu/selection/RoomTable.h"

#include <algorithm>
#include <cmath>

#include "core/util/DecimalText.h"

// An entry of 50 with two players at 10 percent pools 100 and pays 90.
double RoomTable::WinningAmount(double entryAmount, int players, double commission) {
    const double pooled = entryAmount * players;
    return pooled - pooled * commission / 100;
}

float RoomTable::WinningAmount(float entryAmount, int players, float commission) {
    const float pooled = entryAmount * static_cast<float>(players);
    return pooled - pooled * commission / 100;
}

// Keeps overwriting the match so that the last one wins. The pointer refers into `rows` and is
// valid only as long as that vector is unchanged.
const RoomDetailsReply::Row* RoomTable::PrivateRoom(const std::vector<RoomDetailsReply::Row>& rows) {
    const RoomDetailsReply::Row* found = nullptr;
    for (const auto& row : rows)
        if (row.room.isPrivate.find("Yes") != std::string::npos) found = &row;
    return found;
}

// `tableSize` only picks the rows and `numberOfPlayers` only sets the prize, so the two may
// differ.
std::vector<RoomData> RoomTable::Rooms(const std::vector<RoomDetailsReply::Row>& rows, int tableSize,
                                       std::optional<double> commissionPercent, int numberOfPlayers) {
    std::vector<RoomData> rooms;
    for (const auto& row : rows) {
        if (row.players != tableSize) continue;
        RoomData room = row.room;
        if (commissionPercent) room.commission = *commissionPercent;
        room.winningAmount = WinningAmount(room.entryAmount, numberOfPlayers, room.commission);
        rooms.push_back(std::move(room));
    }
    // The stable sort is what keeps equal entries in reply order.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const RoomData& a, const RoomData& b) { return a.entryAmount < b.entryAmount; });
    return rooms;
}

// Each row must pass the privacy, variant and size checks before it is converted and put in its
// list.
std::array<std::vector<CarouselTable>, 3> RoomTable::CarouselTables(
    const std::vector<RoomDetailsReply::Row>& rows, bool quick, int numberOfPlayers) {
    std::array<std::vector<CarouselTable>, 3> bySize;
    for (const auto& row : rows) {
        const RoomData& read = row.room;
        if (read.isPrivate.find("No") == std::string::npos) continue;
        if ((read.mode.find("Quick") != std::string::npos) != quick) continue;
        // Guards the index below: four seats go to slot 2, while one or five would fall outside
        // the array.
        if (row.players < 2 || row.players > 4) continue;
        // The paise come from the double, not the narrowed float, and are rounded rather than cut:
        // 0.29 * 100 lands just under 29 and still becomes 29.
        CarouselTable table{.room = {.roomId = read.roomId,
                                     .roomName = read.roomName,
                                     .entryAmount = static_cast<float>(read.entryAmount),
                                     .commission = static_cast<float>(read.commission)},
                            .RoomTime = read.RoomTime,
                            .RoomType = read.RoomType,
                            .entryPaise = std::llround(read.entryAmount * 100)};
        table.room.winningAmount =
            WinningAmount(table.room.entryAmount, numberOfPlayers, table.room.commission);
        bySize[row.players - 2].push_back(std::move(table));
    }
    for (auto& tables : bySize)
        std::stable_sort(tables.begin(), tables.end(), [](const CarouselTable& a, const CarouselTable& b) {
            return a.room.entryAmount < b.room.entryAmount;
        });
    return bySize;
}

// Seconds are not padded: "605" reads "10m 5s".
std::string RoomTable::TimeText(std::string_view roomTime) {
    int32_t seconds = 0;
    if (!DecimalText::ParseWhole(roomTime, seconds)) return "";
    return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}
