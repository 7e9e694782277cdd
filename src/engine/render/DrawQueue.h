#pragma once

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Node;
class Scene;
class SpriteRenderer;

// What a frame draws, in order: world sprites by sortingOrder and canvases by their sortingOrder, a
// canvas after the sprites of equal order, ties in tree order. Rebuilt every frame into storage it
// keeps, so the walk allocates nothing once warm.
class DrawQueue {
public:
    struct Item {
        const SpriteRenderer* sprite = nullptr;  // one of the two is set
        const Canvas* canvas = nullptr;
    };

    void Build(const Scene& scene);
    const std::vector<Item>& Items() const { return items_; }
    // The first active camera in tree order, or null: then the world is not drawn.
    const Camera* WorldCamera() const { return camera_; }

private:
    struct Entry {
        int order;
        int layer;  // 0 sprite, 1 canvas
        int index;  // tree order
        Item item;
    };
    void Collect(const Node& node);

    std::vector<Entry> entries_;
    std::vector<Item> items_;
    const Camera* camera_ = nullptr;
};

}  // namespace engine
