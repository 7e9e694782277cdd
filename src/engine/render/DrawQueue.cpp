/*
 * Flattens the scene tree into one sorted draw list. Collect walks the tree parent first,
 * recording candidates and the first enabled camera it meets; Build then sorts them and copies out
 * the items.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

void DrawQueue::Build(const Scene& scene) {
    entries_.clear();
    items_.clear();
    camera_ = nullptr;
    for (const auto& root : scene.Roots()) Collect(*root);
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        // std::sort is not stable, so the index settles ties.
        return a.index < b.index;
    });
    for (const Entry& e : entries_) items_.push_back(e.item);
}

void DrawQueue::Collect(const Node& node) {
    if (!node.ActiveSelf() || node.IsMarkedForDestroy()) return;
    // A node adds at most one entry, so the current count is a unique index that grows in tree
    // order.
    const int index = static_cast<int>(entries_.size());
    if (const auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        entries_.push_back({canvas->sortingOrder, 1, index, {nullptr, canvas}});
        // Stopping here also leaves out cameras below a canvas.
        return;  // a canvas draws its whole subtree itself
    }
    if (!camera_)
        if (const auto* camera = node.GetComponent<Camera>(); camera && camera->Enabled()) camera_ = camera;
    if (const auto* sprite = node.GetComponent<SpriteRenderer>(); sprite && sprite->Enabled())
        entries_.push_back({sprite->sortingOrder, 0, index, {sprite, nullptr}});
    for (const auto& child : node.Children()) Collect(*child);
}

}  // namespace engine
