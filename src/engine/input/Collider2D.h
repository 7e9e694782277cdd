#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A shape the pointer ray cast can hit, centred on its node plus offset, in world units.
class Collider2D : public Behaviour {
public:
    Vec2 offset;
    virtual bool Contains(Vec2 world) const = 0;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool Contains(Vec2 world) const override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool Contains(Vec2 world) const override;
};

}  // namespace engine
