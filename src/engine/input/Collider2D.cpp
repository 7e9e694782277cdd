/*
 * Tests whether a world point lies inside a collider, with edges counting as inside.
 */
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

bool CircleCollider2D::Contains(Vec2 world) const {
    const Vec2 scale = GetNode().LossyScale();
    // The larger axis scale keeps the shape round: radius 0.5 at scale (2, -3) gives 1.5.
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return Vec2::Distance(world, GetNode().TransformPoint(offset)) <= r;
}

bool BoxCollider2D::Contains(Vec2 world) const {
    const Vec2 local = GetNode().InverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace engine
