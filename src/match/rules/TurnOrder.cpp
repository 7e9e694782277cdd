/*
 * Tries seats downwards, adding 3 modulo 4 to stay non-negative: after seat 1 come 0, 3, 2 and 1
 * itself.
 */
#include "match/rules/TurnOrder.h"

namespace rules {

int TurnOrder::NextSeat(int currentSeat, bool firstTurn, const std::array<bool, 4>& available) {
    int candidate = (firstTurn || currentSeat < 0) ? 0 : (currentSeat + 3) % 4;
    for (int tried = 0; tried < 4; ++tried) {
        if (available[candidate]) return candidate;
        candidate = (candidate + 3) % 4;
    }
    return -1;
}

}  // namespace rules
