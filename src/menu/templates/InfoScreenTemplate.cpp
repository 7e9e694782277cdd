#include "menu/templates/InfoScreenTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

engine::Template InfoScreenTemplate::Make(MainMenuScreens id, std::string title, std::string body) {
    return {std::string(NameOf(id)), [id, title, body](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                engine::UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
                MenuBackdrop::Build(root);
                auto bar = engine::UiBuilder::Child(root, "TopBar")
                               .Anchors({0, 1}, {1, 1})
                               .Pivot({0.5f, 1})
                               .Size({0, 128})
                               .Sprite("Panels/top_bar");
                engine::UiBuilder::Child(bar, "Title")
                    .Stretch()
                    .Label(title, 44, engine::Color::White(), engine::TextAlign::Center, true);
                auto card = engine::UiBuilder::Child(root, "Card")
                                .Size({640, 520})
                                .At({0, 80})
                                .Fill(engine::Color::White().WithAlpha(0.94f), 28);
                engine::UiBuilder::Child(card, "Body")
                    .Stretch(40, 40, 40, 40)
                    .Label(body, 32, engine::Color::FromHex(0x2a0f5c), engine::TextAlign::Top);
            }};
}
