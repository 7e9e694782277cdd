/*
 * Builds the horizontal and the vertical lane template and checks them by the rule that child n -
 * 1 of the root holds the places for n tokens sharing a square.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/LaneTemplates.h"

TEST(LaneTemplates, OneLayoutPerGroupSizeWithItsTokensInsideTheSquare) {
    engine::Application app({}, {});
    for (bool horizontal : {true, false}) {
        engine::Node& root = app.GetScene().CreateRoot(horizontal ? "H" : "V");
        LaneTemplates::Build(root, horizontal);
        ASSERT_EQ(root.ChildCount(), 16u);
        for (int n = 1; n <= 16; ++n) {
            const engine::Node& layout = *root.GetChild(n - 1);
            ASSERT_EQ(layout.ChildCount(), static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                const engine::Node& place = *layout.GetChild(i);
                const engine::Vec2 at = place.LocalPosition();
                // One coordinate is zero by the next check, so this sum is the distance from the
                // middle along the lane, at most half a square.
                EXPECT_LE(std::abs(at.x) + std::abs(at.y), 0.5f) << n << "/" << i;
                EXPECT_EQ(horizontal ? at.y : at.x, 0.0f);
                EXPECT_LE(place.LocalScale().x, n == 1 ? 1.0f : 0.75f);
                // Later places are drawn over earlier ones, so overlapping tokens keep a fixed
                // order.
                EXPECT_EQ(place.GetComponent<engine::SpriteRenderer>()->sortingOrder, n == 1 ? 0 : i);
            }
        }
        // A lone token keeps its full size in the middle of the square.
        EXPECT_EQ(root.GetChild(0)->GetChild(0)->LocalScale().x, 1.0f);
    }
}
