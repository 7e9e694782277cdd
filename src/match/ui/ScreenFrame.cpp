/*
 * Lays out the common frame of in-game screens. MakeScreen names the root after its screen,
 * stretches it and tags it with a ScreenScript; Build does that first, then adds the shade, the
 * panel, its title band and the close button. It returns the panel so that the caller can hang its
 * own content there.
 */
#include "match/ui/ScreenFrame.h"

#include "core/ui/ScreenScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using engine::UiBuilder;

void ScreenFrame::MakeScreen(engine::Node& root, InGameScreens screen) {
    root.SetName(std::string(NameOf(screen)));
    UiBuilder(root).Stretch();
    auto& script = root.AddComponent<ScreenScript>();
    script.screenCategory = ScreenCategory::InGame;
    script.inGameScreens = screen;
}

engine::Node& ScreenFrame::Build(engine::Node& root, InGameScreens screen, const std::string& title,
                                 engine::Vec2 panelSize, engine::Vec2 panelAt, const std::string& closeEvent,
                                 std::function<void(const std::string&)> onClose) {
    MakeScreen(root, screen);
    UiBuilder::Child(root, "Shade").Stretch().Fill(kShade);
    engine::Node& panel =
        UiBuilder::Child(root, "Panel").Size(panelSize).At(panelAt).Sprite("Panels/popup_plain");
    // The band stretches with the panel's top edge, so its width is an offset: -24 turns a
    // 640-wide panel into a 616-wide band, with 12 free on either side.
    UiBuilder band = UiBuilder::Child(panel, "TitleBand")
                         .Anchors({0, 1}, {1, 1})
                         .Pivot({0.5f, 1})
                         .Size({-24, 88})
                         .At({0, -12})
                         .Fill(kPurple, 24);
    UiBuilder::Child(band, "Title")
        .Stretch()
        .Label(title, 40, engine::Color::White(), engine::TextAlign::Center, true);
    UiBuilder close =
        UiBuilder::Child(panel, "Close").Anchor({1, 1}).Size({72, 72}).At({12, 12}).Sprite("Buttons/close");
    // The test must come before the move, and an empty function takes the other branch, where the
    // button exists but has no handler yet.
    if (onClose) close.OnClick(closeEvent, std::move(onClose));
    else close.GetNode().AddComponent<engine::Button>();  // bound by the screen's own component
    return panel;
}
