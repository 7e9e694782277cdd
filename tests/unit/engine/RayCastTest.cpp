/*
 * Places overlapping colliders around the origin and checks which ones a point hits, in what
 * order, and how tag, active state and rotation change the result.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/input/Collider2D.h"
#include "engine/input/RayCast2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using enginetest::EngineTest;

// Higher sorting order comes first; on a tie the later sibling wins, so SameOrderLater precedes
// Low. The box has no renderer and comes last.
TEST_F(EngineTest, RayCastOrdersOverlappingHitsTopmostFirst) {
    Node& root = Root();
    auto place = [&](const char* name, Vec2 at, int order, const char* tag) -> Node& {
        Node& n = root.CreateChild(name);
        n.SetLocalPosition(at);
        n.SetTag(tag);
        n.AddComponent<CircleCollider2D>().radius = 1;
        n.AddComponent<SpriteRenderer>().sortingOrder = order;
        return n;
    };
    place("Low", {0, 0}, 1, "Token");
    place("High", {0.5f, 0}, 5, "Token");
    place("SameOrderLater", {0.2f, 0}, 1, "Square");
    Node& box = root.CreateChild("Box");
    box.AddComponent<BoxCollider2D>().size = {4, 0.5f};

    auto hits = RayCast2D::CastAll(app.GetScene(), {0.1f, 0});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0]->GetNode().Name(), "High");
    EXPECT_EQ(hits[1]->GetNode().Name(), "SameOrderLater");
    EXPECT_EQ(hits[2]->GetNode().Name(), "Low");
    EXPECT_EQ(hits[3]->GetNode().Name(), "Box");
    EXPECT_EQ(RayCast2D::Cast(app.GetScene(), {0.1f, 0}, "Square")->GetNode().Name(), "SameOrderLater");
    // The point is outside all the circles. The box reaches 2 sideways and 0.25 up, so y = 0.2
    // hits and y = 0.3 misses.
    EXPECT_EQ(RayCast2D::Cast(app.GetScene(), {1.9f, 0.2f})->GetNode().Name(), "Box");
    EXPECT_EQ(RayCast2D::Cast(app.GetScene(), {1.9f, 0.3f}), nullptr);

    root.Find("High")->SetActive(false);
    EXPECT_EQ(RayCast2D::Cast(app.GetScene(), {0.1f, 0}, "Token")->GetNode().Name(), "Low");
    // Scaled and rotated nodes hit in their own space.
    box.SetLocalRotation(90);
    // Turned by 90 degrees, the box reaches 2 upwards, so y = 1.9 now hits.
    EXPECT_NE(RayCast2D::Cast(app.GetScene(), {0, 1.9f}), nullptr);
}
