#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A picture in the world, centred on its node, drawn in sortingOrder (higher on top; ties in tree order).
class SpriteRenderer : public Behaviour {
public:
    SpriteRef sprite;
    Color color = Color::White();
    Vec2 size{1, 1};  // world units at scale 1
    int sortingOrder = 0;
};

}  // namespace engine
