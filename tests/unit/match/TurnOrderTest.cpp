#include <gtest/gtest.h>

#include "match/rules/TurnOrder.h"

using rules::TurnOrder;

TEST(TurnOrder, NextSeat) {
    struct Case {
        int current;
        bool first;
        std::array<bool, 4> available;
        int next;
    } cases[] = {
        {-1, true, {true, true, true, true}, 0},
        {2, true, {true, true, true, true}, 0},   // the first turn always goes to seat 0
        {0, true, {false, true, true, true}, 3},  // ... unless seat 0 cannot play
        {0, false, {true, true, true, true}, 3},  // against the seat numbers, the way tokens move
        {3, false, {true, true, true, true}, 2},
        {1, false, {false, true, true, true}, 3},   // seat 0 finished: seat 1 hands over to seat 3
        {0, false, {true, false, true, false}, 2},  // two players alternate between seats 0 and 2
        {2, false, {true, false, true, false}, 0},
        {2, false, {false, false, true, false}, 2},  // the last one standing plays on
        {2, false, {false, false, false, false}, -1},
        {1, false, {false, true, false, false}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TurnOrder::NextSeat(c.current, c.first, c.available), c.next)
            << "current " << c.current << " first " << c.first;
}
