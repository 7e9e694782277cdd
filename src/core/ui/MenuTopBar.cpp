/*
 * Builds a 128-unit-high bar along the top edge of its parent with the title in it, and leaves the
 * back button to a separate BackButton call on the bar that Build returned.
 */
#include "core/ui/MenuTopBar.h"

#include "engine/scene/Node.h"

engine::UiBuilder MenuTopBar::Build(engine::Node& screen, const std::string& title) {
    auto bar = engine::UiBuilder::Child(screen, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    engine::UiBuilder::Child(bar, "Title")
        .Size({440, 80})
        .Label(title, 44, engine::Color::White(), engine::TextAlign::Center, true);
    return bar;
}

engine::UiBuilder MenuTopBar::BackButton(engine::UiBuilder& bar) {
    return engine::UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
}
