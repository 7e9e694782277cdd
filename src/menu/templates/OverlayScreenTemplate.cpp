/*
 * Builds the template of a waiting overlay around one closure, which stretches and tags the root
 * it is given, then adds the shade before the card so the card's spinner and caption are made on
 * top of it.
 */
#include "menu/templates/OverlayScreenTemplate.h"

#include "core/ui/ScreenScript.h"
#include "core/ui/Spinner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

engine::Template OverlayScreenTemplate::Make(MainMenuScreens id, std::string caption) {
    // The closure takes copies of id and caption because it may run after Make has returned and
    // its parameters are gone.
    return {std::string(NameOf(id)), [id, caption](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                engine::UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
                auto shade = engine::UiBuilder::Child(root, "Shade")
                                 .Stretch()
                                 .Fill(engine::Color::FromHex(0x12052b, 0.55f));
                // Only with raycasts on does the shade's image catch taps; its fill colour alone
                // is not relied on for that.
                shade.GetImage().raycastTarget = true;
                auto card = engine::UiBuilder::Child(root, "Card")
                                .Size({420, 300})
                                .Fill(engine::Color::FromHex(0x3b1670, 0.96f), 32);
                Spinner::Build(card, "Spinner", 110).GetNode().SetLocalPosition({0, 40});
                engine::UiBuilder::Child(card, "Caption")
                    .Size({380, 60})
                    .At({0, -90})
                    .Label(caption, 30, engine::Color::White());
            }};
}
