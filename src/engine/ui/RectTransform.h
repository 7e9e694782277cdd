#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Layout rectangle of a UI node, with anchors and pivot as fractions of the parent's rectangle. The
// node's local position is the anchored position: the pivot's offset from the anchor reference point.
// Size = parent size × (anchorMax − anchorMin) + sizeDelta.
class RectTransform : public Behaviour {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 Size() const;
    // Rectangle in the node's own space (pivot at the origin).
    Rect LocalRect() const;
    // Rectangle in canvas space (ignores rotation; scale applied).
    Rect WorldRect() const;
    // Where the anchor reference point lies in the parent's space, relative to the parent's pivot.
    Vec2 AnchorReferenceInParent() const;

    // Fill the parent, inset by the given margins.
    RectTransform& Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 anchorAndPivot);
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetPivot(Vec2 p);
    RectTransform& SetAnchoredPosition(Vec2 p);
    Vec2 AnchoredPosition() const;

private:
    const RectTransform* ParentRect() const;
};

}  // namespace engine
