#include <gtest/gtest.h>

#include "match/rules/TokenStacks.h"

using rules::BoardState;
using rules::TokenStacks;

TEST(TokenStacks, KeysKeepRingHomeColumnsAndSeatsApart) {
    EXPECT_EQ(TokenStacks::Key(0, 13), -1);
    EXPECT_EQ(TokenStacks::Key(40, 13), 1);
    EXPECT_EQ(TokenStacks::Key(52, 0), 152);
    EXPECT_EQ(TokenStacks::Key(57, 39), 196);
    // Home keys of different seats never meet: 52..57 + 0, 13, 26, 39 are disjoint ranges above 100.
    EXPECT_NE(TokenStacks::Key(57, 0), TokenStacks::Key(52, 13));
}

TEST(TokenStacks, GroupsInSeatAndTokenOrderWithTheirLanes) {
    BoardState b = BoardState::ForOfflineMatch(4, false);
    b.seats[0].tokens[2].pos = 8;   // global 8: vertical lane
    b.seats[1].tokens[0].pos = 21;  // global 8 too
    b.seats[3].tokens[1].pos = 54;  // seat 3's home column: vertical (global value 13)
    b.seats[2].tokens[3].pos = 54;  // seat 2's home column: horizontal (global value 26)
    b.seats[0].tokens[0].pos = 1;   // alone on global 1: horizontal
    const auto groups = TokenStacks::Groups(b);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].tokenGlobalPos, 1);
    EXPECT_TRUE(groups[0].isOnHorizontalLane);
    EXPECT_EQ(groups[1].tokenGlobalPos, 8);
    EXPECT_FALSE(groups[1].isOnHorizontalLane);
    ASSERT_EQ(groups[1].tokens.size(), 2u);
    EXPECT_EQ(groups[1].tokens[0].seat, 0);
    EXPECT_EQ(groups[1].tokens[1].seat, 1);
    EXPECT_EQ(groups[2].tokenGlobalPos, 54 + 26 + 100);
    EXPECT_TRUE(groups[2].isOnHorizontalLane);
    EXPECT_EQ(groups[3].tokenGlobalPos, 54 + 13 + 100);
    EXPECT_FALSE(groups[3].isOnHorizontalLane);
}
