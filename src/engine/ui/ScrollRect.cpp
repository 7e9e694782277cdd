/*
 * Scrolls by moving the content node's local position, which is the only scroll state kept here.
 * Normalized positions are derived from that offset and the range by which the content exceeds the
 * viewport. The scrollbar drives the view through a listener, and the view writes back to the bar
 * silently, so the two do not call each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void ScrollRect::Awake() {
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        // The bar may outlive this view, so its listener holds a Ref and checks it. The bar has to
        // be assigned before Awake to be connected.
        Ref<ScrollRect> self(this);
        bar->AddListener([self](float v) {
            if (ScrollRect* s = self.Get()) s->SetVerticalNormalizedPosition(v);
        });
    }
}

Vec2 ScrollRect::ScrollRange() const {
    Node* c = content.Get();
    const RectTransform* view = GetNode().GetRectTransform();
    if (!c || !c->GetRectTransform() || !view) return {};
    const Vec2 cs = c->GetRectTransform()->Size();
    const Vec2 vs = view->Size();
    // Content smaller than the viewport gives 0, not a negative range.
    return {std::max(0.0f, cs.x - vs.x), std::max(0.0f, cs.y - vs.y)};
}

// The content is anchored at the viewport's top left: x offset 0 = left edge, y offset 0 = top edge.
Vec2 ScrollRect::NormalizedPosition() const {
    Node* c = content.Get();
    if (!c) return {0, 1};
    const Vec2 range = ScrollRange();
    const Vec2 p = c->LocalPosition();
    // A zero range would divide by zero, so it reports the left and top edges. With a vertical
    // range of 400, an offset of 100 reads as 0.75.
    return {range.x > 0 ? std::clamp(-p.x / range.x, 0.0f, 1.0f) : 0.0f,
            range.y > 0 ? std::clamp(1 - p.y / range.y, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    Node* c = content.Get();
    if (!c) return;
    const Vec2 range = ScrollRange();
    Vec2 p = c->LocalPosition();
    if (horizontal) p.x = -std::clamp(n.x, 0.0f, 1.0f) * range.x;
    if (vertical) p.y = (1 - std::clamp(n.y, 0.0f, 1.0f)) * range.y;
    c->SetLocalPosition(p);
    SyncScrollbar();
}

void ScrollRect::ScrollBy(Vec2 delta) {
    Node* c = content.Get();
    if (!c) return;
    const Vec2 range = ScrollRange();
    Vec2 p = c->LocalPosition();
    // Content moves left into negative x but up into positive y, so the limits differ in sign.
    if (horizontal) p.x = std::clamp(p.x + delta.x, -range.x, 0.0f);
    if (vertical) p.y = std::clamp(p.y + delta.y, 0.0f, range.y);
    c->SetLocalPosition(p);
    SyncScrollbar();
}

void ScrollRect::SyncScrollbar() {
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->SetValue(NormalizedPosition().y, false);
}

}  // namespace engine
