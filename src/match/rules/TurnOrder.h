#pragma once

#include <array>

namespace rules {

// The next seat of a match played on this device: turns pass from seat k to k - 1 (seat 0 to 3), the
// direction tokens move, skipping removed, finished and departed seats.
class TurnOrder {
public:
    // available: the seat is present and its player has neither finished nor left. currentSeat -1, or the
    // first turn, starts at seat 0. Returns -1 when no seat may play.
    static int NextSeat(int currentSeat, bool firstTurn, const std::array<bool, 4>& available);
};

}  // namespace rules
