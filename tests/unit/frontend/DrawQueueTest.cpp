/*
 * Builds a small scene of sprites and canvases and checks the order in which the draw queue lists
 * them. The result is compared as one string of node names, so order, omissions and duplicates
 * show up together.
 */
#include <gtest/gtest.h>

#include "FrontEndTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Canvas;
using engine::SpriteRenderer;

std::string Names(const engine::DrawQueue& q) {
    std::string out;
    for (const auto& item : q.Items()) {
        if (!out.empty()) out += ' ';
        // An item without a sprite stands for a canvas.
        out += item.sprite ? item.sprite->GetNode().Name() : item.canvas->GetNode().Name();
    }
    return out;
}

TEST(DrawQueue, SpritesAndCanvasesBySortingOrderCanvasAfterEqualSpritesTiesInTreeOrder) {
    auto app = frontend_test::MakeApp();
    auto& scene = app->GetScene();
    auto sprite = [&](engine::Node& parent, const char* name, int order) -> SpriteRenderer& {
        auto& s = parent.CreateChild(name).AddComponent<SpriteRenderer>();
        s.sortingOrder = order;
        return s;
    };
    engine::Node& world = scene.CreateRoot("World");
    world.CreateChild("Cam").AddComponent<engine::Camera>();
    Canvas::AddTo(scene.CreateRoot("Hud"), 5);
    sprite(world, "TokenA", 10);
    sprite(world, "Board", 0);
    sprite(world, "Glow", 5);
    sprite(world, "TokenB", 10);
    Canvas::AddTo(scene.CreateRoot("Back"), 0);
    sprite(world, "Late", 0);
    // An inactive node and a disabled renderer are both left out of the queue.
    sprite(world, "Hidden", 1).GetNode().SetActive(false);
    sprite(world, "Off", 1).SetEnabled(false);
    // The second root is Hud. With order 99 this sprite would come last if the queue listed it.
    sprite(*scene.Roots()[1], "InsideCanvas", 99);  // a canvas draws its subtree itself

    engine::DrawQueue queue;
    queue.Build(scene);
    // At order 0 the canvas Back follows both sprites, even though Late was created after it; at 5
    // Hud likewise follows Glow. TokenA and TokenB tie at 10 and keep their order in the tree.
    EXPECT_EQ(Names(queue), "Board Late Back Glow Hud TokenA TokenB");
    ASSERT_TRUE(queue.WorldCamera());
    EXPECT_EQ(queue.WorldCamera()->GetNode().Name(), "Cam");

    queue.Build(scene);
    EXPECT_EQ(Names(queue), "Board Late Back Glow Hud TokenA TokenB") << "rebuilt, not appended";
}

}  // namespace
