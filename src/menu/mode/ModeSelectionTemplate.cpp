/*
 * Builds the variant screen: backdrop, top bar with a back button, and one large button per
 * variant, with all three buttons bound to a single ModeSelectionScript.
 */
#include "menu/mode/ModeSelectionTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"
#include "menu/mode/ModeSelectionScript.h"
#include "menu/templates/MenuButton.h"

engine::Template ModeSelectionTemplate::Make() {
    return {
        "ModeSelection", [](engine::Node& root) {
            engine::UiBuilder(root).Stretch();
            // Added first, since the button bindings below need it.
            auto& script = root.AddComponent<ModeSelectionScript>();
            MenuBackdrop::Build(root);
            auto bar = MenuTopBar::Build(root, "Choose a Variant");
            auto back = MenuTopBar::BackButton(bar);
            MenuButton::Bind(back, "back", script);
            // event has to match a text that OnClickOnButton compares with, or the tap is only
            // logged as an error; caption serves as both node name and label.
            const struct {
                const char* event;
                const char* caption;
                const char* sprite;
                float y;
            } choices[] = {{"classic", "Classic", "Buttons/green", 90},
                           {"quick", "Quick", "Buttons/orange", -90}};
            for (const auto& c : choices) {
                // Centres at 90 and -90 with a height of 136 leave 44 between the buttons.
                auto button =
                    engine::UiBuilder::Child(root, c.caption).Size({420, 136}).At({0, c.y}).Sprite(c.sprite);
                MenuButton::Bind(button, c.event, script);
                engine::UiBuilder::Child(button, "Text")
                    .Stretch(0, 8, 0, 0)
                    .Label(c.caption, 48, engine::Color::White(), engine::TextAlign::Center, true);
            }
        }};
}
