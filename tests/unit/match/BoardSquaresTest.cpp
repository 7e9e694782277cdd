/*
 * Checks that the drawn board agrees with the rules' numbering. The layout tests work on grid
 * cells and world coordinates alone: the ring must close, home columns must branch off at the
 * right square, and lanes must fit the direction of travel. The scene test then builds the square
 * nodes, reads each seat's path back from them and compares every waypoint with the layout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/BoardLayout.h"
#include "match/board/BoardSquares.h"
#include "match/rules/BoardGeometry.h"

using rules::BoardGeometry;

namespace {

int Manhattan(BoardLayout::Cell a, BoardLayout::Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row);
}
bool Diagonal(BoardLayout::Cell a, BoardLayout::Cell b) {
    return std::abs(a.col - b.col) == 1 && std::abs(a.row - b.row) == 1;
}

}  // namespace

TEST(BoardLayout, RingIsOneClosedWalkOverDistinctSquares) {
    std::set<std::pair<int, int>> seen;
    for (int g = 1; g <= 52; ++g) {
        // The modulo makes square 1 follow square 52, so the closing step is checked too. Diagonal
        // steps are allowed because the ring cuts the corner where one arm of the board meets the
        // next.
        const auto c = BoardLayout::RingCell(g), next = BoardLayout::RingCell(g % 52 + 1);
        EXPECT_TRUE(Manhattan(c, next) == 1 || Diagonal(c, next)) << g;
        seen.insert({c.col, c.row});
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(BoardLayout, EachHomeColumnLeavesTheRingBeforeItsSeatsStartAndRunsToTheCentre) {
    for (int q = 0; q < 4; ++q) {
        // Here q is a quadrant, so q * 13 is already its global value. Quadrant 1 gives 51 + 13 =
        // 64, wrapped to 12, one square before its start on 14.
        const int entry = BoardGeometry::GlobalPosition(51, q * 13);  // the seat's last ring square
        EXPECT_EQ(Manhattan(BoardLayout::RingCell(entry), BoardLayout::HomeColumnCell(q, 0)), 1) << q;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Manhattan(BoardLayout::HomeColumnCell(q, i), BoardLayout::HomeColumnCell(q, i + 1)), 1);
        const auto last = BoardLayout::HomeColumnSquare(q, 4), home = BoardLayout::HomeSpot(q);
        EXPECT_LT(engine::Vec2::Distance(home, {0, 0}), engine::Vec2::Distance(last, {0, 0})) << q;
    }
}

TEST(BoardLayout, TokensSharingASquareStandAcrossTheDirectionOfTravel) {
    // Where a square lies on a straight run, the rules' horizontal lane is a vertical run on the art.
    for (int g = 1; g <= 52; ++g) {
        const auto prev = BoardLayout::RingCell(g == 1 ? 52 : g - 1), c = BoardLayout::RingCell(g),
                   next = BoardLayout::RingCell(g % 52 + 1);
        // At a bend neither flag is set and both checks below pass, so only squares with both
        // neighbours in line are held to a lane.
        const bool verticalRun = prev.col == c.col && c.col == next.col;
        const bool horizontalRun = prev.row == c.row && c.row == next.row;
        EXPECT_TRUE(!verticalRun || BoardGeometry::IsHorizontalRingLane(g)) << g;
        EXPECT_TRUE(!horizontalRun || !BoardGeometry::IsHorizontalRingLane(g)) << g;
    }
}

TEST(BoardLayout, WorldUnitsAreSquaresAroundTheCentreWithYUp) {
    EXPECT_EQ(BoardLayout::CellCentre({7, 7}), (engine::Vec2{0, 0}));
    EXPECT_EQ(BoardLayout::RingSquare(1), (engine::Vec2{-1, -6}));  // bottom-left quadrant, below the centre
    EXPECT_EQ(BoardLayout::YardSpot(0, 3), BoardLayout::FromPixels(216, 648));
}

TEST(BoardSquares, SeatPathsReadBackFromTheScene) {
    engine::Application app({}, {});
    engine::Node& board = app.GetScene().CreateRoot("Board");
    // The squares must be built before they are looked up: the ring and columns found below are
    // nodes this call creates under the board.
    BoardSquares::Build(board);
    const engine::Node& ring = *board.Find("mainWayPoints");
    std::array<const engine::Node*, 4> columns{};
    // Columns are stored by quadrant, and PathOfSeat takes all four and picks the one belonging to
    // the seat.
    for (int q = 0; q < 4; ++q) columns[q] = board.Find("childWayPoint/" + std::to_string(q));
    ASSERT_EQ(ring.ChildCount(), 52u);

    for (int seat = 0; seat < 4; ++seat) {
        const auto path = BoardSquares::PathOfSeat(ring, columns, seat);
        ASSERT_EQ(path.size(), 57u);
        const int gv = BoardGeometry::SeatGlobalValue(seat), q = BoardGeometry::SeatQuadrant(seat);
        for (int pos = 1; pos <= 57; ++pos) {
            const WayPoint& w = path[pos - 1];
            // The 57 waypoints are 51 ring squares, 5 home column squares and the home spot. For
            // seat 1, with global value 39, position 14 is ring square 1, position 52 is column
            // square 0 of quadrant 3 and position 57 is the home spot.
            const engine::Vec2 expected =
                pos <= 51  ? BoardLayout::RingSquare(BoardGeometry::GlobalPosition(pos, gv))
                : pos < 57 ? BoardLayout::HomeColumnSquare(q, pos - 52)
                           : BoardLayout::HomeSpot(q);
            EXPECT_EQ(w.pos, expected) << "seat " << seat << " pos " << pos;
            EXPECT_EQ(w.colorindex, q);
            EXPECT_GE(w.layer, 20);
            // This must stop the test when the dot is missing, as the next line dereferences it.
            // Dots start out hidden.
            ASSERT_TRUE(w.splash_dot);
            EXPECT_FALSE(w.splash_dot->GetNode().ActiveSelf());
        }
    }
    // A scene without its squares gives no path rather than a short one.
    engine::Node& empty = app.GetScene().CreateRoot("Empty");
    // The columns are still valid here, so the missing ring squares alone are enough to give an
    // empty path.
    EXPECT_TRUE(BoardSquares::PathOfSeat(empty, columns, 0).empty());
}
