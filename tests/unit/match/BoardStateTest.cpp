/*
 * Checks what a move does to the board: where the token lands, which kind of landing is reported
 * and which foreign tokens go back to the yard. Each test sets token positions directly, then
 * calls Move for a seat and a die number and reads both the returned outcome and the changed
 * seats. Positions are relative to the seat, so opponents are placed by converting a shared global
 * square back to their own count. The last tests cover the quick path and the lookup of tokens on
 * a square.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/rules/BoardState.h"

using rules::BoardState;
using rules::Landing;

namespace {

struct Placed {
    int seat, token, pos;
};

BoardState Board(std::initializer_list<Placed> tokens, bool quick = false) {
    BoardState b = BoardState::ForOfflineMatch(4, quick);
    for (const auto& p : tokens) {
        b.seats[p.seat].tokens[p.token].pos = p.pos;
        // Position and yard flag are separate fields and must agree, so both are set together.
        // Tokens not listed stay as the new match placed them.
        b.seats[p.seat].tokens[p.token].atYardSpot = p.pos == 0;
    }
    return b;
}

// Keeps the order in which the tokens were reported, so comparisons also fix that order: by seat,
// then by token, however they were placed.
std::vector<std::pair<int, int>> Killed(const rules::MoveOutcome& o) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < o.killed.count; ++i)
        out.emplace_back(o.killed.items[i].seat, o.killed.items[i].token);
    return out;
}

// Relative positions that stand on global square 8 for seats 1, 2 and 3.
constexpr int kSeat1At8 = 21, kSeat2At8 = 34, kSeat3At8 = 47;

}  // namespace

TEST(BoardState, LandingOnAContestedSquareByNumberOfForeignTokens) {
    using K = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::initializer_list<Placed> others;
        K killed;
    } cases[] = {
        {"empty", {}, {}},
        {"one", {{1, 0, kSeat1At8}}, {{1, 0}}},
        {"two protect each other", {{1, 0, kSeat1At8}, {3, 0, kSeat3At8}}, {}},
        {"two of one seat", {{1, 0, kSeat1At8}, {1, 1, kSeat1At8}}, {}},
        {"three: lowest seat falls", {{3, 0, kSeat3At8}, {2, 1, kSeat2At8}, {1, 2, kSeat1At8}}, {{1, 2}}},
        {"four all fall",
         {{3, 0, kSeat3At8}, {2, 1, kSeat2At8}, {1, 2, kSeat1At8}, {1, 0, kSeat1At8}},
         {{1, 0}, {1, 2}, {2, 1}, {3, 0}}},
        {"own tokens do not count", {{0, 1, 8}, {1, 0, kSeat1At8}}, {{1, 0}}},
    };
    for (const auto& c : cases) {
        // Seat 0 has global value 0, so 5 + 3 lands on global 8, which is not a safe square. The
        // others reach it by wrapping: seat 1 at 21 + 39 = 60, minus 52, is 8. One foreign token
        // falls, two shield each other, three lose one and four lose all.
        BoardState b = Board({{0, 0, 5}});
        for (const auto& p : c.others) {
            b.seats[p.seat].tokens[p.token].pos = p.pos;
            b.seats[p.seat].tokens[p.token].atYardSpot = false;
        }
        const auto outcome = b.Move(0, 0, DiceNumber::THREE);
        EXPECT_EQ(b.seats[0].tokens[0].pos, 8) << c.name;
        EXPECT_EQ(Killed(outcome), c.killed) << c.name;
        for (const auto& [seat, token] : c.killed) {
            EXPECT_EQ(b.seats[seat].tokens[token].pos, 0) << c.name;
            EXPECT_TRUE(b.seats[seat].tokens[token].atYardSpot) << c.name;
        }
    }
}

TEST(BoardState, SafeSquaresNeverKill) {
    // Seat 0 lands on 9; one, two and four foreign tokens stand there.
    for (int foreign = 1; foreign <= 4; ++foreign) {
        BoardState b = Board({{0, 0, 6}});
        // 22 + 39 = 61, minus 52, is 9. On an ordinary square one, three or four foreign tokens
        // would lose at least one, so the safe square alone decides here.
        for (int t = 0; t < foreign; ++t) b.seats[1].tokens[t] = {22, false, false};  // global 9 for seat 1
        ASSERT_EQ(b.GlobalPos(1, 0), 9);
        const auto outcome = b.Move(0, 0, DiceNumber::THREE);
        EXPECT_EQ(outcome.landing, Landing::Safe);
        EXPECT_EQ(outcome.killed.count, 0);
    }
}

TEST(BoardState, LeavingTheYardLandsSafelyOnTheFirstSquare) {
    BoardState b = Board({{1, 0, 1}});  // an opponent already there is not harmed
    // Only the position changes; the yard flag was already cleared by placing the token at 1. 14 +
    // 39 = 53 wraps to global 1, seat 0's first square.
    b.seats[1].tokens[0].pos = 14;      // seat 1 at global 1
    // The six is spent on leaving the yard: the token stands on 1, not on 6.
    const auto outcome = b.Move(0, 2, DiceNumber::SIX);
    EXPECT_EQ(b.seats[0].tokens[2].pos, 1);
    EXPECT_EQ(outcome.landing, Landing::Safe);
    EXPECT_EQ(outcome.killed.count, 0);
}

TEST(BoardState, HomeAndHomeColumn) {
    BoardState b = Board({{0, 0, 51}, {0, 1, 50}});
    // 51 + 6 is exactly 57, home. Below, 50 + 2 = 52 is the first position past the ring.
    EXPECT_EQ(b.Move(0, 0, DiceNumber::SIX).landing, Landing::Home);
    EXPECT_EQ(b.seats[0].tokens[0].pos, 57);
    EXPECT_EQ(b.Move(0, 1, DiceNumber::TWO).landing, Landing::HomeColumn);
}

TEST(BoardState, QuickPathTakesATokenFromTheHomeColumnRoundAgain) {
    BoardState b = Board({{0, 0, 40}}, true);
    b.Move(0, 0, DiceNumber::FIVE);  // puts the token on the quick path
    ASSERT_TRUE(b.seats[0].tokens[0].onQuickPath);
    // Writing the position directly keeps the quick path flag set by the move above. 52 + 6 = 58
    // is past home at 57, so the classic path would have no move, but here the token comes out on
    // 1.
    b.seats[0].tokens[0].pos = 52;
    ASSERT_TRUE(b.IsMovable(0, 0, DiceNumber::SIX));
    b.Move(0, 0, DiceNumber::SIX);
    EXPECT_EQ(b.seats[0].tokens[0].pos, 1);

    // Once the gate opens the seat plays the classic path.
    b.seats[0].oneKill = true;
    // Same position and same die as before, so only oneKill can turn the move down: 58 overshoots
    // 57 again.
    b.seats[0].tokens[0].pos = 52;
    EXPECT_FALSE(b.IsMovable(0, 0, DiceNumber::SIX));
}

TEST(BoardState, TokensAtSkipsTheMoversSeatAndRemovedSeats) {
    BoardState b = BoardState::ForOfflineMatch(2, false);  // seats 0 and 2
    b.seats[1].tokens[0].pos = kSeat1At8;                  // removed seat: never counted
    b.seats[2].tokens[3].pos = kSeat2At8;
    b.seats[0].tokens[0].pos = 8;
    // Three tokens stand on global 8. The second argument leaves out seat 0's own, the removed
    // seat 1 is passed over, and only seat 2's token 3 remains.
    const auto group = b.TokensAt(8, 0);
    ASSERT_EQ(group.count, 1);
    EXPECT_EQ(group.items[0].seat, 2);
    EXPECT_EQ(group.items[0].token, 3);
}
