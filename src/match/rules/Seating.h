#pragma once

#include <array>
#include <string>
#include <vector>

namespace rules {

// Who sits where: which seats a match of n players keeps, and which entry of the match's player list
// each kept seat takes. The local player always sits at seat 0; the others follow in list order.
class Seating {
public:
    using Seats = std::array<bool, 4>;
    using Entries = std::array<int, 4>;  // entry index of the player list per seat, -1 for a removed seat

    // The local player's index in the list: the last entry with that user id, 0 when none has it.
    static int LocalIndex(const std::vector<std::string>& userIds, const std::string& myUserId);

    // Two players sit opposite (seats 0 and 2); three drop seat 3 on this device, or online the seat that
    // keeps the server's order around the local player. A count outside 2..4 is read as the nearest one.
    static Seats PresentSeats(int numberOfPlayers, bool online, int localIndex);

    // Entries from localIndex onwards, wrapping, for the present seats in seat order.
    static Entries SeatEntries(const Seats& present, int localIndex, int entryCount);
};

}  // namespace rules
