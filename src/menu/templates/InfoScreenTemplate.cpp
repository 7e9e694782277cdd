/*
 * Builds a text screen in a fixed order: root tagged with its id, backdrop, title bar with a bound
 * back button, then the card. Make wraps this in a template with the default card; Build can be
 * called directly by a template that needs another card size or wants to keep the body text.
 */
#include "menu/templates/InfoScreenTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"
#include "menu/options/MenuOptions.h"
#include "menu/templates/MenuButton.h"

engine::Template InfoScreenTemplate::Make(MainMenuScreens id, std::string title, std::string body) {
    return {std::string(NameOf(id)),
            [id, title, body](engine::Node& root) { Build(root, id, title, body, Card{}); }};
}

engine::Text& InfoScreenTemplate::Build(engine::Node& root, MainMenuScreens id, const std::string& title,
                                        const std::string& body, Card card) {
    root.SetName(std::string(NameOf(id)));
    engine::UiBuilder(root).Stretch();
    root.AddComponent<ScreenScript>().mainMenuScreen = id;
    auto& options = root.AddComponent<MenuOptions>();
    MenuBackdrop::Build(root);
    auto bar = MenuTopBar::Build(root, title);
    auto back = MenuTopBar::BackButton(bar);
    MenuButton::Bind(back, "back", options);
    auto panel = engine::UiBuilder::Child(root, "Card")
                     .Size(card.size)
                     .At({0, card.y})
                     .Fill(engine::Color::White().WithAlpha(0.94f), 28);
    // The inset of 40 on each side leaves the text 560 by 440 on the default 640 by 520 card.
    return engine::UiBuilder::Child(panel, "Body")
        .Stretch(40, 40, 40, 40)
        .Label(body, card.fontSize, engine::Color::FromHex(0x2a0f5c), engine::TextAlign::Top)
        .GetText();
}
