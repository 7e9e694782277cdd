/*
 * Builds the start-up splash template with a closure that captures nothing, so each run depends
 * only on the root it is given. It tags the root as the Splash screen, lays the backdrop first and
 * then puts the emblem, the texts and the spinner over it as later children.
 */
#include "menu/templates/SplashScreenTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "core/ui/Spinner.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

engine::Template SplashScreenTemplate::Make() {
    return {
        "Splash", [](engine::Node& root) {
            root.SetName("Splash");
            engine::UiBuilder(root).Stretch();
            root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::Splash;
            MenuBackdrop::Build(root);
            auto emblem = engine::UiBuilder::Child(root, "Emblem").Size({300, 300}).At({0, 240});
            engine::UiBuilder::Child(emblem, "Plate")
                .Size({300, 300})
                .Fill(engine::Color::White().WithAlpha(0.12f), 150);
            // The tokens sit 80 from the emblem's middle, each along one axis. At 96 wide they
            // reach 80 + 48 = 128, inside the plate's 150, and neighbours' boxes overlap by 16 at
            // the corners: Blue's starts at y 32 while Yellow's ends at y 48.
            const struct {
                const char* name;
                const char* sprite;
                engine::Vec2 at;
            } tokens[] = {{"Blue", "Tokens/Set0/BLUE", {0, 80}},
                          {"Yellow", "Tokens/Set0/YELLOW", {80, 0}},
                          {"Green", "Tokens/Set0/GREEN", {0, -80}},
                          {"Red", "Tokens/Set0/RED", {-80, 0}}};
            for (const auto& token : tokens)
                engine::UiBuilder::Child(emblem, token.name).Size({96, 96}).At(token.at).Sprite(token.sprite);
            engine::UiBuilder::Child(root, "Title")
                .Size({640, 140})
                .At({0, -10})
                .Label("LUDO", 120, engine::Color::FromHex(0xffd54f), engine::TextAlign::Center, true);
            engine::UiBuilder::Child(root, "Tagline")
                .Size({640, 60})
                .At({0, -110})
                .Label("Roll, race and win", 34, engine::Color::White().WithAlpha(0.85f));
            Spinner::Build(root, "Spinner", 72).GetNode().SetLocalPosition({0, -480});
        }};
}
