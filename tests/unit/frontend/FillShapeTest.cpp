/*
 * Checks the geometry of partly filled images inside a unit square, with y pointing up. Straight
 * fills give a rectangle, radial ones a fan of points around the centre, and an amount of zero
 * gives nothing to draw. The radial results are tested first by their corner points and then by
 * area, over many amounts, origins and both directions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FillShape.h"

namespace {

using engine::FillMethod;
using engine::FillShape;
using engine::Rect;
using engine::Vec2;

// Adds up the triangles between the first point and each pair of neighbours. The sum is signed, so
// the absolute value at the end lets both winding directions give the same area. Fewer than three
// points give 0.
float FanArea(const FillShape& s) {
    float area = 0;
    for (int i = 1; i + 1 < s.fanCount; ++i) {
        const Vec2 a = s.fan[i] - s.fan[0], b = s.fan[i + 1] - s.fan[0];
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return std::abs(area);
}

TEST(FillShape, LinearFillsCutFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        Rect expected;
    };
    // Origin 0 fills from the left or the bottom, origin 1 from the right or the top: a quarter
    // from the right starts at 0.75. Without a fill method the amount is ignored, and an amount of
    // 3 is clamped to the full square.
    for (const Case& c :
         {Case{FillMethod::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
          Case{FillMethod::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},
          Case{FillMethod::Vertical, 0, 0.4f, {0, 0, 1, 0.4f}},
          Case{FillMethod::Vertical, 1, 0.4f, {0, 0.6f, 1, 0.4f}},
          Case{FillMethod::None, 0, 0.1f, {0, 0, 1, 1}}, Case{FillMethod::Vertical, 0, 3.0f, {0, 0, 1, 1}}}) {
        const FillShape s = FillShape::Compute(c.method, c.amount, c.origin, true);
        ASSERT_EQ(s.kind, FillShape::Kind::Rect);
        EXPECT_NEAR(s.rect.x, c.expected.x, 1e-6);
        EXPECT_NEAR(s.rect.y, c.expected.y, 1e-6);
        EXPECT_NEAR(s.rect.width, c.expected.width, 1e-6);
        EXPECT_NEAR(s.rect.height, c.expected.height, 1e-6);
    }
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        EXPECT_EQ(FillShape::Compute(m, 0, 0, true).kind, FillShape::Kind::Empty);
}

TEST(FillShape, RadialQuarterFromTheTopCoversTheTopRightQuadrant) {
    const FillShape cw = FillShape::Compute(FillMethod::Radial360, 0.25f, 0, true);
    ASSERT_EQ(cw.kind, FillShape::Kind::Fan);
    ASSERT_EQ(cw.fanCount, 4);
    // Centre, top middle, corner, right middle. The corner needs its own point, since a straight
    // edge between the two middles would cut it off.
    const Vec2 expected[] = {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cw.fan[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(cw.fan[i].y, expected[i].y, 1e-5) << i;
    }
    // The other direction mirrors the fan to the left half, through the top left corner to the
    // left middle.
    const FillShape ccw = FillShape::Compute(FillMethod::Radial360, 0.25f, 0, false);
    EXPECT_NEAR(ccw.fan[2].x, 0, 1e-5);
    EXPECT_NEAR(ccw.fan[3].x, 0, 1e-5);
    EXPECT_NEAR(ccw.fan[3].y, 0.5f, 1e-5);
}

// The fan must cover exactly the fill amount of the rectangle from every origin, either way round.
TEST(FillShape, RadialAreaIsTheFillAmount) {
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false})
            for (float amount = 0.05f; amount < 1; amount += 0.05f) {
                const FillShape s = FillShape::Compute(FillMethod::Radial360, amount, origin, clockwise);
                ASSERT_EQ(s.kind, FillShape::Kind::Fan);
                // Equal angles do not sweep equal areas of a square; the exact area at angle θ from the
                // edge's middle is tan(θ)/8 per half side, so compare against that.
                float expected = 0;
                // The angle is used up in steps of 45 degrees, each covering half of one side.
                float remaining = amount * 360;
                for (int octant = 0; octant < 8 && remaining > 0; ++octant) {
                    const float deg = std::min(45.0f, remaining);
                    const bool fromMiddle = octant % 2 == 0;
                    // Even steps start at the middle of a side, odd ones at a corner, where the
                    // same angle covers more area at first. For an amount of 0.2 the angle is 72
                    // degrees: the first step adds tan 45 / 8 = 0.125, the second covers 27
                    // degrees and adds (1 - tan 18) / 8, about 0.084, for a total near 0.209.
                    const float t = std::tan((fromMiddle ? deg : 45.0f) * 3.14159265f / 180) -
                                    (fromMiddle ? 0 : std::tan((45.0f - deg) * 3.14159265f / 180));
                    expected += t / 8;
                    remaining -= deg;
                }
                EXPECT_NEAR(FanArea(s), expected, 1e-4) << origin << clockwise << amount;
                // No point may leave the unit square beyond rounding, or the fill would reach
                // outside the image.
                for (int i = 0; i < s.fanCount; ++i) {
                    EXPECT_GE(s.fan[i].x, -1e-5);
                    EXPECT_LE(s.fan[i].x, 1 + 1e-5);
                    EXPECT_GE(s.fan[i].y, -1e-5);
                    EXPECT_LE(s.fan[i].y, 1 + 1e-5);
                }
            }
}

}  // namespace
