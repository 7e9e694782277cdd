/*
 * Prepares the common part of list and form screens: Build tags the root and adds backdrop and
 * title bar, and Card then places a panel on top, so Build must be called first.
 */
#include "menu/templates/MenuScreenFrame.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

engine::UiBuilder MenuScreenFrame::Build(engine::Node& root, MainMenuScreens id, const std::string& title) {
    root.SetName(std::string(NameOf(id)));
    engine::UiBuilder(root).Stretch();
    root.AddComponent<ScreenScript>().mainMenuScreen = id;
    MenuBackdrop::Build(root);
    auto bar = MenuTopBar::Build(root, title);
    return MenuTopBar::BackButton(bar);
}

engine::UiBuilder MenuScreenFrame::Card(engine::Node& root, engine::Vec2 size, float y) {
    auto card = engine::UiBuilder::Child(root, "Card")
                    .Size(size)
                    .At({0, y})
                    .Fill(engine::Color::White().WithAlpha(0.94f), 28);
    // The card is only a background; touches pass through it.
    card.GetImage().raycastTarget = false;
    return card;
}
