#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/app/Random.h"

TEST(Random, WholeNumbersAreUniformOverTheirRange) {
    // Spans that divide 2^64 unevenly are where a plain modulo or multiply would favour some values.
    for (const int span : {3, 5, 20, 100}) {
        engine::Random random(11);
        std::array<int, 100> counts{};
        const int draws = 200'000;
        for (int i = 0; i < draws; ++i) {
            const int v = random.Range(10, 10 + span);
            ASSERT_GE(v, 10);
            ASSERT_LT(v, 10 + span);
            ++counts[v - 10];
        }
        double chiSquare = 0;
        const double expected = static_cast<double>(draws) / span;
        for (int v = 0; v < span; ++v) chiSquare += std::pow(counts[v] - expected, 2) / expected;
        // Far beyond the 99.9th percentile for these degrees of freedom only if the draws are skewed.
        EXPECT_LT(chiSquare, 2.0 * span + 30) << span;
    }
}

TEST(Random, EdgesOfTheRanges) {
    engine::Random a(7), b(7);
    // A range of one number, or none, takes no draw: both generators stay in step.
    EXPECT_EQ(a.Range(4, 5), 4);
    EXPECT_EQ(a.Range(9, 9), 9);
    EXPECT_EQ(a.Range(9, 2), 9);
    EXPECT_EQ(a.Range(0, 1'000'000), b.Range(0, 1'000'000));
    // The widest int range stays inside it.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(a.Range(INT32_MIN, INT32_MAX), INT32_MAX);
    for (int i = 0; i < 1000; ++i) {
        const float f = a.Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
    }
    // Seed 0 is as good as any other, and reseeding restarts the sequence.
    engine::Random zero(0);
    const int first = zero.Range(0, 1 << 30);
    EXPECT_NE(first, zero.Range(0, 1 << 30));
    zero.Seed(0);
    EXPECT_EQ(zero.Range(0, 1 << 30), first);
}
