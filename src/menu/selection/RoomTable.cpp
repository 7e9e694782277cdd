#include "menu/selection/RoomTable.h"

#include <algorithm>

#include "core/util/DecimalText.h"

double RoomTable::WinningAmount(double entryAmount, int players, double commission) {
    const double pooled = entryAmount * players;
    return pooled - pooled * commission / 100;
}

const RoomDetailsReply::Row* RoomTable::PrivateRoom(const std::vector<RoomDetailsReply::Row>& rows) {
    const RoomDetailsReply::Row* found = nullptr;
    for (const auto& row : rows)
        if (row.room.isPrivate.find("Yes") != std::string::npos) found = &row;
    return found;
}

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
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const RoomData& a, const RoomData& b) { return a.entryAmount < b.entryAmount; });
    return rooms;
}

std::string RoomTable::TimeText(std::string_view roomTime) {
    int32_t seconds = 0;
    if (!DecimalText::ParseWhole(roomTime, seconds)) return "";
    return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
}
