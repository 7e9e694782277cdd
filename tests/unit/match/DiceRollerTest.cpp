/*
 * Checks the dice by statistics: a helper plays a seeded run of rolls into a tally, and the tests
 * compare shares of that tally, or two runs side by side, with fixed expectations. The
 * sixes-in-a-row variable is handed to each roll and never changed by the tests themselves.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/app/Random.h"
#include "match/rules/DiceRoller.h"

using rules::DiceRoller;

namespace {

struct Tally {
    int freeRolls = 0;  // rolls that followed a roll other than a six
    int freeSixes = 0;
    int sixAfterSix = 0;
    std::array<int, 6> faces{};
};

Tally Roll(uint64_t seed, int count, bool isBotWinner, bool hasTokenOut) {
    engine::Random random(seed);
    Tally t;
    int sixesInRow = 0;
    bool lastWasSix = false;
    for (int i = 0; i < count; ++i) {
        const DiceNumber d = DiceRoller::Roll(random, sixesInRow, isBotWinner, hasTokenOut);
        const bool six = d == DiceNumber::SIX;
        if (lastWasSix && six) ++t.sixAfterSix;
        // A six never follows a six, so the share is taken over the other rolls only. Over all
        // rolls a chance of 0.30 would show as 0.30 / 1.30, about 0.23.
        if (!lastWasSix) {
            ++t.freeRolls;
            t.freeSixes += six;
        }
        ++t.faces[static_cast<int>(d)];
        lastWasSix = six;
    }
    return t;
}

}  // namespace

TEST(DiceRoller, OddsOverAMillionRolls) {
    struct Case {
        bool botWinner, tokenOut;
        double sixShare;
    } cases[] = {{false, false, 0.30}, {false, true, 0.30}, {true, false, 0.30}, {true, true, 0.15}};
    for (const auto& c : cases) {
        const Tally t = Roll(20240601, 1'000'000, c.botWinner, c.tokenOut);
        EXPECT_EQ(t.sixAfterSix, 0);
        // With some 770,000 free rolls the standard error is about 0.0005, so 0.003 leaves ample
        // room.
        EXPECT_NEAR(static_cast<double>(t.freeSixes) / t.freeRolls, c.sixShare, 0.003)
            << c.botWinner << c.tokenOut;
        // ONE..FIVE share the rest equally.
        for (int f = 0; f < 5; ++f) EXPECT_NEAR(t.faces[f], t.faces[0], 0.02 * t.faces[0]) << f;
    }
}

TEST(DiceRoller, SameSeedSameRolls) {
    engine::Random a(7), b(7);
    int sa = 0, sb = 0;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(DiceRoller::Roll(a, sa, false, false), DiceRoller::Roll(b, sb, false, false));
}
