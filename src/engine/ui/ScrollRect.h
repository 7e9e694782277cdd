#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {

class Node;
class Scrollbar;

// Scrolls a content node inside this node's rectangle (the viewport). normalizedPosition is 0..1 on each
// axis; vertical 1 shows the top of the content, like a list at rest.
class ScrollRect : public Behaviour {
public:
    Ref<Node> content;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    // Moves the content by a pointer drag in canvas units, clamped to its edges.
    void ScrollBy(Vec2 delta);

    void Awake() override;

private:
    Vec2 ScrollRange() const;  // how far the content can move on each axis
    void SyncScrollbar();
};

}  // namespace engine
