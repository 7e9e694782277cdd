/*
 * Builds a clipped viewport with a container inside it and connects the two through a ScrollRect
 * on the viewport, so rows added to the returned container can be scrolled.
 */
#include "core/ui/ScrollList.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

engine::Node& ScrollList::Build(engine::Node& parent) {
    auto viewport = engine::UiBuilder::Child(parent, "Viewport").Stretch(10, 10, 10, 10);
    viewport.GetNode().AddComponent<engine::Mask>();
    auto content =
        engine::UiBuilder::Child(viewport, "Container").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6;
    layout.padding = {8, 8, 8, 8};
    // The container starts with no height of its own; this lets the layout size it to its rows.
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    return content.GetNode();
}
