#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/selection/CarouselTable.h"
#include "menu/selection/RoomData.h"
#include "menu/selection/RoomDetailsReply.h"

// The rules that turn the bet table's rows into the list a set-up screen shows, and the texts of its
// rows. Stateless.
class RoomTable {
public:
    // The pooled entries of `players` less `commission` percent of them.
    static double WinningAmount(double entryAmount, int players, double commission);
    static float WinningAmount(float entryAmount, int players, float commission);
    // The last row whose "isPrivate" contains "Yes": the private-room entry; none when no row is one.
    static const RoomDetailsReply::Row* PrivateRoom(const std::vector<RoomDetailsReply::Row>& rows);
    // The rows of `tableSize` seats, private and public alike, each with its prize for
    // `numberOfPlayers` (at `commissionPercent` when given, else the row's own), ordered by entry; equal
    // entries keep reply order.
    static std::vector<RoomData> Rooms(const std::vector<RoomDetailsReply::Row>& rows, int tableSize,
                                       std::optional<double> commissionPercent, int numberOfPlayers);
    // The public tables of one variant (Quick: "mode" contains "Quick"; Classic: it does not) for the
    // carousels of two, three and four seats, in that order, each ordered by entry with equal entries in
    // reply order; the prize worked out for `numberOfPlayers`. Rows of other sizes are dropped.
    static std::array<std::vector<CarouselTable>, 3> CarouselTables(
        const std::vector<RoomDetailsReply::Row>& rows, bool quick, int numberOfPlayers);
    // Whole seconds as minutes and seconds: "90" reads "1m 30s"; text that is no whole number, "".
    static std::string TimeText(std::string_view roomTime);
};
