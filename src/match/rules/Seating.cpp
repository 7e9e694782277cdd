/*
 * Turns the match's player list into seats: the local player's index selects the kept seats, and
 * the entries then run round the list from that index.
 */
#include "match/rules/Seating.h"

#include <algorithm>

namespace rules {

int Seating::LocalIndex(const std::vector<std::string>& userIds, const std::string& myUserId) {
    for (size_t i = userIds.size(); i-- > 0;)
        if (userIds[i] == myUserId) return static_cast<int>(i);
    return 0;
}

Seating::Seats Seating::PresentSeats(int numberOfPlayers, bool online, int localIndex) {
    switch (std::clamp(numberOfPlayers, 2, 4)) {
        case 2: return {true, false, true, false};
        case 3:
            if (!online || localIndex == 0) return {true, true, true, false};
            // Here seats 0, 1 and 3 take entries 1, 2 and 0, so entry 0 sits just before the local
            // player.
            if (localIndex == 1) return {true, true, false, true};
            return {true, false, true, true};
        default: return {true, true, true, true};
    }
}

Seating::Entries Seating::SeatEntries(const Seats& present, int localIndex, int entryCount) {
    Entries entries{-1, -1, -1, -1};
    if (entryCount <= 0) return entries;
    int b = std::clamp(localIndex, 0, entryCount - 1);
    for (int seat = 0; seat < 4; ++seat) {
        if (!present[seat]) continue;
        entries[seat] = b;
        // Wraps past the end; with more seats than entries, an entry repeats.
        b = (b + 1) % entryCount;
    }
    return entries;
}

}  // namespace rules
