/*
 * Lays out a two-tab list screen into a root node and connects it to the caller's list spawner and
 * tab row. Nothing is kept here: the caller receives pointers to the back button's node and the
 * tab buttons, while the nodes themselves belong to the scene under root.
 */
#include "menu/templates/TabbedListTemplate.h"

#include "core/ui/ButtonUIManager.h"
#include "core/ui/MenuBackdrop.h"
#include "core/ui/MenuTopBar.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/templates/MenuListRows.h"

namespace {

using engine::Color;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);

}  // namespace

TabbedListTemplate::Parts TabbedListTemplate::Build(engine::Node& root, MainMenuScreens id,
                                                    const std::string& title, const Tabs& tabs,
                                                    ScrollViewSpawner& list, ButtonUIManager& tabRow) {
    root.SetName(std::string(NameOf(id)));
    UiBuilder(root).Stretch();
    root.AddComponent<ScreenScript>().mainMenuScreen = id;
    MenuBackdrop::Build(root);
    auto bar = MenuTopBar::Build(root, title);
    // The tab pointers start as null and are filled by the loop below, in the order of tabs.names.
    Parts parts{&MenuTopBar::BackButton(bar).GetNode(), {}};
    // A bar without a Title node leaves HeaderText as the caller had it.
    if (engine::Node* heading = bar.GetNode().Find("Title"))
        tabRow.HeaderText = heading->GetComponent<engine::Text>();

    tabRow.ButtonBg = {engine::SpriteRef("w_btn"), engine::SpriteRef("y_btn")};
    auto row = UiBuilder::Child(root, "Tabs").Size({640, 100}).At({0, 420});
    for (int i = 0; i < 2; ++i) {
        // The tabs' centres are 320 apart and each is 300 wide, which leaves a gap of 20.
        auto tab = UiBuilder::Child(row, tabs.names[i])
                       .Size({300, 96})
                       .At({i == 0 ? -160.0f : 160.0f, 0})
                       .Sprite("w_btn");
        UiBuilder::Child(tab, "Text")
            .Stretch(0, 4, 0, 0)
            .Label(tabs.captions[i], 32, kInk, engine::TextAlign::Center, true);
        auto& button = tab.GetNode().AddComponent<engine::Button>();
        // The button carries only its event name here; no action is bound.
        button.eventName = tabs.names[i];
        parts.tabs[i] = &button;
        // Images are appended in tab order, so for a tabRow that came in empty, image i belongs to
        // parts.tabs[i].
        tabRow.ButtonImages.emplace_back(&tab.GetImage());
    }

    auto card = UiBuilder::Child(root, "Card")
                    .Size({660, 860})
                    .At({0, -70})
                    .Fill(Color::White().WithAlpha(0.94f), 28);
    MenuListRows::BuildList(card, list);
    return parts;
}
