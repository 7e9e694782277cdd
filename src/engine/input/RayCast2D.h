#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class Scene;

// Point casts against the active colliders of the scene. Overlapping hits come topmost first: higher
// sprite sorting order on the collider's node, then later in tree order (drawn later).
class RayCast2D {
public:
    static std::vector<Collider2D*> CastAll(const Scene& scene, Vec2 world);
    // The topmost hit (whose node carries the tag, when one is given), or null.
    static Collider2D* Cast(const Scene& scene, Vec2 world, std::string_view tag = {});
};

}  // namespace engine
