/*
 * Computes UI rectangles from anchors, pivot and sizeDelta, and offers chainable setters for them.
 * Nothing is cached: Size asks the parent's RectTransform each time, up to the first node without
 * one above it, so a change to a parent shows in its descendants at the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchors have nothing to span, so sizeDelta is the size.
    if (!parent) return sizeDelta;
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReferenceInParent() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect pr = parent->LocalRect();
    // With split anchors the pivot picks the point between them. For a centred 720 × 1280 parent,
    // anchors at {0, 1} give {-360, 640}.
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return pr.Min() + pr.Size() * anchor;
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 a = GetNode().TransformPoint(local.Min());
    const Vec2 b = GetNode().TransformPoint(local.Max());
    // A negative scale swaps the corners, hence the minimum and absolute difference.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

RectTransform& RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Uneven margins shift the centre: left 10 and right 30 make the width 40 less and move it by
    // -10.
    GetNode().SetLocalPosition({(left - right) / 2, (bottom - top) / 2});
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}

RectTransform& RectTransform::SetAnchor(Vec2 anchorAndPivot) {
    // Sets the pivot too, so a different pivot has to be set afterwards.
    anchorMin = anchorMax = pivot = anchorAndPivot;
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 p) {
    GetNode().SetLocalPosition(p);
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const { return GetNode().LocalPosition(); }

}  // namespace engine
