#include <gtest/gtest.h>

#include "match/rules/BoardGeometry.h"
#include "match/rules/Seating.h"

using rules::Seating;

TEST(Seating, SeatsKeptByPlayerCount) {
    using S = Seating::Seats;
    EXPECT_EQ(Seating::PresentSeats(2, false, 0), (S{true, false, true, false}));
    EXPECT_EQ(Seating::PresentSeats(2, true, 1), (S{true, false, true, false}));
    EXPECT_EQ(Seating::PresentSeats(3, false, 2), (S{true, true, true, false}));
    EXPECT_EQ(Seating::PresentSeats(4, false, 0), (S{true, true, true, true}));
    // Online three players: the local player's place in the server's list decides the empty seat.
    EXPECT_EQ(Seating::PresentSeats(3, true, 0), (S{true, true, true, false}));
    EXPECT_EQ(Seating::PresentSeats(3, true, 1), (S{true, true, false, true}));
    EXPECT_EQ(Seating::PresentSeats(3, true, 2), (S{true, false, true, true}));
    // Bad counts never leave a board without two seats.
    EXPECT_EQ(Seating::PresentSeats(0, false, 0), (S{true, false, true, false}));
    EXPECT_EQ(Seating::PresentSeats(7, false, 0), (S{true, true, true, true}));
}

TEST(Seating, EntriesFollowTheListFromTheLocalPlayer) {
    using E = Seating::Entries;
    // Third of three online: seat 1 goes, the first entry sits at seat 2 and the second at seat 3.
    const auto present = Seating::PresentSeats(3, true, 2);
    EXPECT_EQ(Seating::SeatEntries(present, 2, 3), (E{2, -1, 0, 1}));
    EXPECT_EQ(Seating::SeatEntries(Seating::PresentSeats(2, false, 0), 0, 2), (E{0, -1, 1, -1}));
    EXPECT_EQ(Seating::SeatEntries(Seating::PresentSeats(4, true, 1), 1, 4), (E{1, 2, 3, 0}));
    EXPECT_EQ(Seating::SeatEntries(Seating::PresentSeats(4, true, 0), 0, 0), (E{-1, -1, -1, -1}));
}

TEST(Seating, LocalIndexIsTheLastEntryWithTheUserId) {
    EXPECT_EQ(Seating::LocalIndex({"a", "me", "b", "me"}, "me"), 3);
    EXPECT_EQ(Seating::LocalIndex({"a", "b"}, "me"), 0);
    EXPECT_EQ(Seating::LocalIndex({}, "me"), 0);
}

TEST(Seating, ColoursGoRoundFromTheChosenOne) {
    using rules::BoardGeometry;
    // GREEN (2) chosen at four seats: GREEN, RED, BLUE, YELLOW.
    EXPECT_EQ(BoardGeometry::SeatColor(2, 0), 2);
    EXPECT_EQ(BoardGeometry::SeatColor(2, 1), 3);
    EXPECT_EQ(BoardGeometry::SeatColor(2, 2), 0);
    EXPECT_EQ(BoardGeometry::SeatColor(2, 3), 1);
    // Two players sit opposite: YELLOW faces RED, RED faces YELLOW.
    EXPECT_EQ(BoardGeometry::SeatColor(1, 2), 3);
    EXPECT_EQ(BoardGeometry::SeatColor(3, 2), 1);
}
