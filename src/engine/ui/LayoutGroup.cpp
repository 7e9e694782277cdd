/*
 * Positions the layout children of a node along a column, a row or a grid, and can then resize the
 * node to fit them. Each Apply walks the children in order with a running offset measured right
 * and down from the parent's top-left corner. Place turns that offset into anchors and a y-up
 * local position, and Fit adjusts the node afterwards.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Pins a child's top-left corner at `topLeft` of the parent's rectangle (offset from its top-left).
void Place(RectTransform& child, Vec2 topLeftOffset, Vec2 size) {
    // With both anchors at the parent's top left, sizeDelta is the child's whole size. A 100 × 40
    // child with a centred pivot, placed at {10, 5}, gets the local position {60, -25}.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    const Vec2 pivotOffset{child.pivot.x * size.x, -(1 - child.pivot.y) * size.y};
    child.GetNode().SetLocalPosition({topLeftOffset.x + pivotOffset.x, -topLeftOffset.y + pivotOffset.y});
}

template <class F>
void ForEachLayoutChild(Node& node, F&& f) {
    for (auto& c : node.Children())
        if (c->ActiveSelf() && !c->IsMarkedForDestroy() && c->GetRectTransform()) f(*c->GetRectTransform());
}

// Changes sizeDelta by the difference instead of assigning it, so a node with stretched anchors
// also ends at the needed size. It shrinks as well as grows.
void Fit(RectTransform& self, Vec2 needed, bool width, bool height) {
    const Vec2 size = self.Size();
    if (width) self.sizeDelta.x += needed.x - size.x;
    if (height) self.sizeDelta.y += needed.y - size.y;
}

}  // namespace

void VerticalLayoutGroup::Apply() {
    RectTransform* self = GetNode().GetRectTransform();
    if (!self) return;
    const float width = self->Size().x - padding.left - padding.right;
    float y = padding.top;
    bool first = true;
    ForEachLayoutChild(GetNode(), [&](RectTransform& c) {
        if (!first) y += spacing;
        first = false;
        // The size is read before Place, which rewrites the anchors it may depend on.
        const Vec2 size{controlChildWidth ? width : c.Size().x, c.Size().y};
        Place(c, {padding.left, y}, size);
        y += size.y;
    });
    if (fitContent) Fit(*self, {0, y + padding.bottom}, false, true);
}

void HorizontalLayoutGroup::Apply() {
    RectTransform* self = GetNode().GetRectTransform();
    if (!self) return;
    const float height = self->Size().y - padding.top - padding.bottom;
    float x = padding.left;
    bool first = true;
    ForEachLayoutChild(GetNode(), [&](RectTransform& c) {
        if (!first) x += spacing;
        first = false;
        const Vec2 size{c.Size().x, controlChildHeight ? height : c.Size().y};
        Place(c, {x, padding.top}, size);
        x += size.x;
    });
    if (fitContent) Fit(*self, {x + padding.right, 0}, true, false);
}

void GridLayoutGroup::Apply() {
    RectTransform* self = GetNode().GetRectTransform();
    if (!self) return;
    // At least one column, since the count divides the index below.
    const int cols = std::max(1, columns);
    int index = 0;
    ForEachLayoutChild(GetNode(), [&](RectTransform& c) {
        const int col = index % cols, row = index / cols;
        Place(c,
              {padding.left + col * (cellSize.x + cellSpacing.x),
               padding.top + row * (cellSize.y + cellSpacing.y)},
              cellSize);
        ++index;
    });
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows; an empty grid has 0.
    const int rows = (index + cols - 1) / cols;
    if (fitContent)
        Fit(*self,
            {0, padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * cellSpacing.y},
            false, true);
}

}  // namespace engine
