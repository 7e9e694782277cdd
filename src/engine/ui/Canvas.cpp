/*
 * Makes a node a UI root: its RectTransform, reused or added, gets centred anchors and the
 * reference size before the Canvas joins it.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas& Canvas::AddTo(Node& node, int sortingOrder) {
    auto* rt = node.GetRectTransform();
    if (!rt) rt = &node.AddComponent<RectTransform>();
    rt->SetAnchor({0.5f, 0.5f}).SetSize(kReferenceSize);
    auto& canvas = node.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

}  // namespace engine
