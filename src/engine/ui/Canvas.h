#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Root of a UI tree in the 720 × 1280 reference space, centred on the origin, y up. Canvases draw over
// the world sprites in sortingOrder; the window scales the reference space to fit (letterboxed).
class Canvas : public Behaviour {
public:
    static constexpr Vec2 kReferenceSize{720, 1280};
    int sortingOrder = 0;

    // Adds the canvas and its root RectTransform to a node.
    static Canvas& AddTo(Node& node, int sortingOrder = 0);
};

}  // namespace engine
