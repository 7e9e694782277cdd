/*
 * Pins the move rules as plain functions of positions and dice, without a board or a scene.
 * Positions are relative to a seat: 0 is the start, 1 to 51 the ring, 52 to 56 the home column and
 * 57 home. The tests follow a move in order: may the token go, how far, over which squares, what
 * it lands on, whom it kills and whether the seat plays again.
 */
#include <gtest/gtest.h>

#include "match/rules/MoveRules.h"

using rules::Landing;
using rules::MoveRules;

TEST(MoveRules, MovableMatrix) {
    // Position 0 alone does not say whether a token needs a six, so atYardSpot is a separate
    // input. Home must be reached exactly: 52 + 5 = 57 is allowed, 52 + 6 = 58 is not, unless
    // quickSix is set.
    struct Case {
        int pos;
        bool atYardSpot, quickSix;
        DiceNumber dice;
        bool movable;
    } cases[] = {
        // The yard opens only with a six.
        {0, true, false, DiceNumber::SIX, true},
        {0, true, false, DiceNumber::ONE, false},
        {0, true, false, DiceNumber::FIVE, false},
        // A killed token of a timer game stands on its first square: any number moves it.
        {0, false, false, DiceNumber::TWO, true},
        {10, false, false, DiceNumber::THREE, true},
        {51, false, false, DiceNumber::SIX, true},
        {52, false, false, DiceNumber::FIVE, true},
        {52, false, false, DiceNumber::SIX, false},  // classic: would overshoot home
        {52, false, true, DiceNumber::SIX, true},    // quick path: goes round again
        {53, false, true, DiceNumber::SIX, false},
        {56, false, false, DiceNumber::ONE, true},
        {56, false, false, DiceNumber::TWO, false},
        {57, false, false, DiceNumber::ONE, false},
        {57, false, true, DiceNumber::SIX, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveRules::IsMovable(c.pos, c.dice, c.atYardSpot, c.quickSix), c.movable)
            << "pos " << c.pos << " dice " << rules::Steps(c.dice) << " quick " << c.quickSix;
}

// StepsToMove looks only at the position, so it relies on IsMovable having refused a wrong number
// first. From 0 a six gives 1 step, while a four from 3 gives 4 and ends on 7.
TEST(MoveRules, YardTokenMovesOneStepWhateverTheDice) {
    EXPECT_EQ(MoveRules::StepsToMove(0, DiceNumber::SIX), 1);
    EXPECT_EQ(MoveRules::StepsToMove(0, DiceNumber::TWO), 1);
    EXPECT_EQ(MoveRules::StepsToMove(3, DiceNumber::FOUR), 4);
}

// The result is an index into the way points, one less than the position it leads to: 56 gives
// index 56, which is position 57. From home, index 0 follows only when both flags are set;
// otherwise -1 means there is no next square.
TEST(MoveRules, QuickPathWrapsFromHomeToTheFirstSquare) {
    EXPECT_EQ(MoveRules::NextStepElement(56, true, true), 56);
    EXPECT_EQ(MoveRules::NextStepElement(57, true, true), 0);
    EXPECT_EQ(MoveRules::NextStepElement(57, true, false), -1);
    EXPECT_EQ(MoveRules::NextStepElement(57, false, false), -1);
    EXPECT_EQ(MoveRules::NextStepElement(-3, false, false), -1);
}

TEST(MoveRules, LandingKinds) {
    EXPECT_EQ(MoveRules::JudgeLanding(57), Landing::Home);
    EXPECT_EQ(MoveRules::JudgeLanding(52), Landing::HomeColumn);
    EXPECT_EQ(MoveRules::JudgeLanding(56), Landing::HomeColumn);
    EXPECT_EQ(MoveRules::JudgeLanding(1), Landing::Safe);
    EXPECT_EQ(MoveRules::JudgeLanding(48), Landing::Safe);
    EXPECT_EQ(MoveRules::JudgeLanding(2), Landing::Contested);
    EXPECT_EQ(MoveRules::JudgeLanding(51), Landing::Contested);
}

TEST(MoveRules, KillsByNumberOfForeignTokens) {
    // The count is not a simple pairing rule: two tokens are spared and three lose one, yet four
    // or six are all killed.
    struct Case {
        int n, first, count;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {4, 0, 4}, {6, 0, 6}};
    for (const auto& c : cases) {
        const auto k = MoveRules::KillsAmong(c.n);
        EXPECT_EQ(k.count, c.count) << c.n;
        // With no kill, first has no meaning and is left unchecked.
        if (c.count) {
            EXPECT_EQ(k.first, c.first) << c.n;
        }
    }
}

// A six, a kill or a token home each earn another turn, but nothingMoved and finished override
// them.
TEST(MoveRules, ExtraTurns) {
    struct Case {
        DiceNumber dice;
        bool killed, home, nothingMoved, finished, again;
    } cases[] = {
        {DiceNumber::SIX, false, false, false, false, true},
        {DiceNumber::THREE, true, false, false, false, true},
        {DiceNumber::TWO, false, true, false, false, true},
        {DiceNumber::FOUR, false, false, false, false, false},
        {DiceNumber::SIX, false, false, true, false, false},  // nothing could move, even on a six
        {DiceNumber::SIX, false, true, false, true, false},   // the fourth token home ends the player
        {DiceNumber::ONE, true, false, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveRules::PlaysAgain(c.dice, c.killed, c.home, c.nothingMoved, c.finished), c.again)
            << rules::Steps(c.dice) << c.killed << c.home << c.nothingMoved << c.finished;
}
