/*
 * Checks the arithmetic that ties a seat's own path to the shared ring. A token's position runs
 * from 0 in the yard through 1 to 51 on the ring and 52 to 56 in the home column to 57 at home,
 * while global squares run from 1 to 52 and are the same for all seats. A seat's global value, 13
 * times its quadrant, converts the first into the second. The tests compare this conversion with
 * the separately computed path elements, then check safe squares, lanes and distances built on the
 * same numbering.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/rules/BoardGeometry.h"

using rules::BoardGeometry;

namespace {

// Global position of the ring square a path element stands on (ring child k is global k + 1).
int GlobalOfPathElement(int seat, int element) {
    // Path elements are looked up by quadrant, not by seat, and the two differ for seats 1 and 3.
    const auto square = BoardGeometry::PathElement(BoardGeometry::SeatQuadrant(seat), element);
    return square.onRing ? square.index + 1 : -1;
}

}  // namespace

TEST(BoardGeometry, SeatsSitInQuadrantsAgainstTheDirectionOfPlay) {
    const int quadrant[] = {0, 3, 2, 1};
    const int globalValue[] = {0, 39, 26, 13};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(BoardGeometry::SeatQuadrant(seat), quadrant[seat]);
        EXPECT_EQ(BoardGeometry::SeatGlobalValue(seat), globalValue[seat]);
        // The global value is the square just before the seat's start: seat 1 has 39 and starts on
        // 40.
        EXPECT_EQ(BoardGeometry::GlobalPosition(1, globalValue[seat]), globalValue[seat] + 1);
    }
}

TEST(BoardGeometry, GlobalPositionMatchesThePathSquareForEverySeatAndPosition) {
    for (int seat = 0; seat < 4; ++seat) {
        const int gv = BoardGeometry::SeatGlobalValue(seat);
        std::set<int> ring;
        for (int pos = 0; pos <= 57; ++pos) {
            const int global = BoardGeometry::GlobalPosition(pos, gv);
            // Off the ring there is no global square, so tokens in the yard, in the home column or
            // at home can never match one on the ring.
            if (pos == 0 || pos > 51) {
                EXPECT_EQ(global, -1) << "seat " << seat << " pos " << pos;
                continue;
            }
            EXPECT_EQ(global, GlobalOfPathElement(seat, pos - 1)) << "seat " << seat << " pos " << pos;
            EXPECT_GE(global, 1);
            EXPECT_LE(global, 52);
            ring.insert(global);
        }
        // 51 distinct squares: the whole ring but the square before the seat's start.
        EXPECT_EQ(ring.size(), 51u);
        // With global value 13, positions 1 to 51 cover squares 14 to 52 and then 1 to 12, which
        // leaves out 13. For global value 0 the square left out is 52, as there is no square 0.
        EXPECT_FALSE(ring.contains(gv == 0 ? 52 : gv)) << "seat " << seat;
    }
}

TEST(BoardGeometry, SpotValues) {
    EXPECT_EQ(BoardGeometry::GlobalPosition(40, 13), 1);   // seat 3 wraps onto square 1
    EXPECT_EQ(BoardGeometry::GlobalPosition(52, 13), -1);  // home column
    EXPECT_EQ(BoardGeometry::GlobalPosition(14, 26), 40);
    EXPECT_EQ(BoardGeometry::GlobalPosition(51, 0), 51);
    // The wrap comes after 52, not at it: 13 + 39 stays 52, while 14 + 39 = 53 becomes 1. A bare
    // modulo would give 0 for the first.
    EXPECT_EQ(BoardGeometry::GlobalPosition(13, 39), 52);
    EXPECT_EQ(BoardGeometry::GlobalPosition(14, 39), 1);
}

TEST(BoardGeometry, SafeSquaresRepeatEveryQuadrant) {
    // The set maps onto itself when shifted by 13 with the wrap: 1 goes to 14, 9 to 22 and 48 to
    // 61 - 52 = 9. That is why a relative position can be tested without knowing the seat.
    const std::set<int> safe = {1, 9, 14, 22, 27, 35, 40, 48};
    for (int pos = -1; pos <= 60; ++pos)
        EXPECT_EQ(BoardGeometry::IsSafe(pos), pos > 51 || safe.contains(pos)) << pos;
    // Safe by relative position is safe by global position too, for every seat.
    for (int seat = 0; seat < 4; ++seat)
        for (int pos = 1; pos <= 51; ++pos)
            EXPECT_EQ(BoardGeometry::IsSafe(pos),
                      safe.contains(BoardGeometry::GlobalPosition(pos, BoardGeometry::SeatGlobalValue(seat))))
                << "seat " << seat << " pos " << pos;
}

TEST(BoardGeometry, PathElementsRunRoundTheRingThenIntoTheHomeColumn) {
    struct Case {
        int quadrant, element;
        bool onRing;
        int index;
    } cases[] = {
        {0, 0, true, 0},   {0, 50, true, 50}, {0, 51, false, 0}, {0, 56, false, 5}, {3, 0, true, 39},
        {3, 12, true, 51}, {3, 13, true, 0},  {3, 50, true, 37}, {3, 51, false, 0}, {1, 38, true, 51},
        {1, 39, true, 0},  {2, 25, true, 51}, {2, 26, true, 0},  {2, 56, false, 5},
    };
    // On the ring the index is quadrant * 13 + element, wrapped at 52: quadrant 3, element 13
    // gives 39 + 13 = 52, so 0. From element 51 on, the index restarts at 0 within the quadrant's
    // own column, and element 56 is index 5, the home spot.
    for (const auto& c : cases) {
        const auto square = BoardGeometry::PathElement(c.quadrant, c.element);
        EXPECT_EQ(square.onRing, c.onRing) << c.quadrant << "/" << c.element;
        EXPECT_EQ(square.index, c.index) << c.quadrant << "/" << c.element;
        EXPECT_EQ(square.quadrant, c.quadrant);
    }
}

TEST(BoardGeometry, LanesOfRingSquaresAndHomeColumns) {
    const int horizontal[] = {1, 5, 11, 13, 19, 24, 26, 31, 37, 39, 45, 50, 52};
    const int vertical[] = {6, 10, 14, 18, 25, 32, 36, 40, 44, 51};
    for (int g : horizontal) EXPECT_TRUE(BoardGeometry::IsHorizontalRingLane(g)) << g;
    for (int g : vertical) EXPECT_FALSE(BoardGeometry::IsHorizontalRingLane(g)) << g;
    int count = 0;
    for (int g = 1; g <= 52; ++g) count += BoardGeometry::IsHorizontalRingLane(g);
    // The horizontal list above names the ends of the runs 1-5, 11-13, 19-24, 26-31, 37-39, 45-50
    // and 52. Their lengths add up to 30, so the count also catches a wrong square inside a run.
    EXPECT_EQ(count, 5 + 3 + 6 + 6 + 3 + 6 + 1);
    EXPECT_TRUE(BoardGeometry::IsHorizontalHomeLane(0));
    EXPECT_TRUE(BoardGeometry::IsHorizontalHomeLane(26));
    EXPECT_FALSE(BoardGeometry::IsHorizontalHomeLane(13));
    EXPECT_FALSE(BoardGeometry::IsHorizontalHomeLane(39));
}

TEST(BoardGeometry, RingDistanceWrapsAndIgnoresTokensOffTheRing) {
    EXPECT_EQ(BoardGeometry::RingDistance(10, 15), 5);
    // Distance is counted forwards from the first square to the second, so the order of arguments
    // matters: 2 - 50 = -48, plus 52 gives 4.
    EXPECT_EQ(BoardGeometry::RingDistance(50, 2), 4);
    EXPECT_EQ(BoardGeometry::RingDistance(7, 7), 0);
    EXPECT_EQ(BoardGeometry::RingDistance(-1, 7), -1);
    EXPECT_EQ(BoardGeometry::RingDistance(7, -1), -1);
}
