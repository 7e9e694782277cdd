/*
 * Finds the colliders under a point and puts the topmost first; Cast takes the first of them that
 * fits the tag.
 */
#include "engine/input/RayCast2D.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<Collider2D*> RayCast2D::CastAll(const Scene& scene, Vec2 world) {
    std::vector<Collider2D*> hits;
    for (const auto& root : scene.Roots())
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>())
            if (c->Enabled() && !c->GetNode().IsMarkedForDestroy() && c->Contains(world)) hits.push_back(c);
    // Tree order is drawing order; reverse it, then order by sorting layer, keeping ties.
    std::reverse(hits.begin(), hits.end());
    auto order = [](const Collider2D* c) {
        const auto* sr = c->GetNode().GetComponent<SpriteRenderer>();
        return sr ? sr->sortingOrder : 0;
    };
    // The sort must be stable to keep the reversed tree order among equals. Tree order A(0), B(5),
    // C(0) is reversed to C, B, A and sorted to B, C, A.
    std::stable_sort(hits.begin(), hits.end(), [&](auto* a, auto* b) { return order(a) > order(b); });
    return hits;
}

Collider2D* RayCast2D::Cast(const Scene& scene, Vec2 world, std::string_view tag) {
    // Hits with another tag are passed over, so they do not block a tagged collider beneath them.
    for (Collider2D* c : CastAll(scene, world))
        if (tag.empty() || c->GetNode().Tag() == tag) return c;
    return nullptr;
}

}  // namespace engine
