/*
 * Builds the game menu as a stretched root holding a backdrop, a top bar, a heading and the mode
 * cards. The root gets its own MenuHandller before any button is made, since each binding needs
 * it. Taps in the bar reach that component as event names: "back" shows the main menu and "wallet"
 * the payout screen.
 */
#include "menu/home/GameMenuTemplate.h"

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"
#include "menu/home/HomeButton.h"
#include "menu/home/MenuHandller.h"
#include "menu/home/ModeCardsTemplate.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

void BuildTopBar(engine::Node& root, MenuHandller& menu) {
    auto bar = UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
    HomeButton::Bind(back, "back", menu);
    UiBuilder::Child(bar, "Header")
        .Size({300, 80})
        .At({-80, 0})
        .Label("Game Menu", 40, Color::White(), TextAlign::Center, true);
    auto wallet =
        UiBuilder::Child(bar, "Wallet").Size({220, 72}).At({220, 0}).Fill(Color::FromHex(0x1b0940, 0.8f), 36);
    HomeButton::Bind(wallet, "wallet", menu);
    UiBuilder::Child(wallet, "Icon").Size({48, 48}).At({-80, 0}).Sprite("Icons/wallet");
    // Start writes the balance through this pointer. The bar has no name or picture, and
    // MenuHandller skips a text or image it was not given, which lets the same component serve
    // this smaller bar.
    menu.currentBalanceText = &UiBuilder::Child(wallet, "Balance")
                                   .Size({150, 56})
                                   .At({24, 0})
                                   .Label("", 26, Color::FromHex(0xffd54f), TextAlign::Center, true)
                                   .GetText();
}

}  // namespace

engine::Template GameMenuTemplate::Make() {
    return {"LudoMenu", [](engine::Node& root) {
                root.SetName("LudoMenu");
                UiBuilder(root).Stretch();
                // Marks the root with the screen it stands for; it has to match the value passed
                // to ShowScreen for this menu.
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::LudoMenu;
                auto& menu = root.AddComponent<MenuHandller>();
                MenuBackdrop::Build(root);
                BuildTopBar(root, menu);
                UiBuilder::Child(root, "Heading")
                    .Size({680, 80})
                    .At({0, 400})
                    .Label("Choose how to play", 44, Color::White(), TextAlign::Center, true);
                ModeCardsTemplate::Build(root, menu);
            }};
}
