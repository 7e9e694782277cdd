/*
 * Builds the home screen around one MenuHandller on the root node. The build functions create the
 * bars and hand the component pointers to the texts and the picture it later fills, while the
 * buttons carry only an event name that its dispatcher resolves. The component therefore has to
 * exist before the first bar is built. The spin label is shared by the component and a separate
 * timer behaviour.
 */
#include "menu/home/HomeScreenTemplate.h"

#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/home/HomeButton.h"
#include "menu/home/MenuHandller.h"
#include "menu/home/ModeCardsTemplate.h"
#include "menu/home/SideMenuTemplate.h"
#include "menu/spin/setspintimertohome.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kGold = Color::FromHex(0xffd54f);
constexpr Color kSoftWhite = Color::FromHex(0xffffff, 0.85f);

// A rounded card that is one big button: a picture, a title and a line under it.
void BuildPlayerBar(engine::Node& root, MenuHandller& home) {
    auto bar = UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto menu = UiBuilder::Child(bar, "Menu").Size({84, 84}).At({-308, 4}).Sprite("Buttons/square_purple");
    // Event names are case-sensitive and compared as a whole; this one toggles the side menu
    // instead of showing a screen.
    HomeButton::Bind(menu, "SideMenu", home);
    UiBuilder::Child(menu, "Icon")
        .Stretch(0, 8, 0, 0)
        .Label("☰", 44, Color::White(), TextAlign::Center, true);

    // A corner radius of 46 on a 92 square gives a circle, and the 82 picture inside leaves a gold
    // rim of 5.
    auto frame = UiBuilder::Child(bar, "Avatar").Size({92, 92}).At({-206, 4}).Fill(kGold, 46);
    HomeButton::Bind(frame, "profile", home);
    // The sprite set here is a placeholder until MenuHandller puts the player's picture in.
    home.userImage = &UiBuilder::Child(frame, "Picture").Size({82, 82}).Sprite("user_icon/user").GetImage();

    home.userNameText = &UiBuilder::Child(bar, "Name")
                             .Size({230, 44})
                             .At({-30, 4})
                             .Label("", 26, Color::White(), TextAlign::Left, true)
                             .GetText();

    // The wallet's children share its 252 width without overlapping: the icon covers -120 to -72,
    // the balance -72 to 64 and the add button 66 to 122. A wider balance text needs the others
    // moved.
    auto wallet =
        UiBuilder::Child(bar, "Wallet").Size({252, 72}).At({220, 4}).Fill(Color::FromHex(0x1b0940, 0.8f), 36);
    HomeButton::Bind(wallet, "wallet", home);
    UiBuilder::Child(wallet, "Icon").Size({48, 48}).At({-96, 0}).Sprite("Icons/wallet");
    home.currentBalanceText = &UiBuilder::Child(wallet, "Balance")
                                   .Size({136, 56})
                                   .At({-4, 0})
                                   .Label("", 26, kGold, TextAlign::Center, true)
                                   .GetText();
    auto add = UiBuilder::Child(wallet, "Add").Size({56, 56}).At({94, 0}).Sprite("Buttons/square_green");
    // Sits inside the wallet but has its own event: "payout_add" opens the same payout screen as
    // "wallet", with isopenaddmoney set first.
    HomeButton::Bind(add, "payout_add", home);
    UiBuilder::Child(add, "Plus").Stretch(0, 4, 0, 0).Label("+", 40, Color::White(), TextAlign::Center, true);
}

void BuildTitle(engine::Node& root) {
    auto title = UiBuilder::Child(root, "Title").Size({720, 180}).At({0, 420});
    // The same word in a dark tone, 4 to the right and 4 below the gold one. It is created first
    // so that the gold text covers it.
    UiBuilder::Child(title, "Shadow")
        .Size({440, 150})
        .At({4, 16})
        .Label("LUDO", 124, Color::FromHex(0x1b0940, 0.7f), TextAlign::Center, true);
    UiBuilder::Child(title, "Logo")
        .Size({440, 150})
        .At({0, 20})
        .Label("LUDO", 124, kGold, TextAlign::Center, true);
    UiBuilder::Child(title, "Tagline")
        .Size({600, 40})
        .At({0, -62})
        .Label("Roll · Race · Win real cash", 28, kSoftWhite, TextAlign::Center);
    // Names and x positions are read in pairs by index, and each name is also the last part of its
    // sprite path, so both arrays must keep the same length and order.
    const char* colours[] = {"BLUE", "YELLOW", "GREEN", "RED"};
    const float xs[] = {-290, -225, 225, 290};
    // Odd entries sit 40 higher than even ones: BLUE at (-290, 4), YELLOW at (-225, 44), GREEN at
    // (225, 4), RED at (290, 44).
    for (int i = 0; i < 4; ++i)
        UiBuilder::Child(title, std::string("Token") + colours[i])
            .Size({56, 56})
            .At({xs[i], i % 2 ? 44.0f : 4.0f})
            .Sprite(std::string("Tokens/Set0/") + colours[i]);
}

void BuildBottomBar(engine::Node& root, MenuHandller& home) {
    auto bar = UiBuilder::Child(root, "BottomBar")
                   .Anchors({0, 0}, {1, 0})
                   .Pivot({0.5f, 0})
                   .Size({0, 140})
                   .Sprite("Panels/bottom_bar");
    // The event strings must match names that MenuHandller knows; one it does not know opens
    // nothing.
    const struct {
        const char* name;
        const char* caption;
        const char* event;
        const char* icon;
    } items[] = {{"Leaderboard", "Leaders", "leaderboard", "Icons/trophy"},
                 {"Spin", "Spin & Win", "spin", "Icons/gift"},
                 {"Store", "Store", "store", "Icons/coin"},
                 {"Buddies", "Buddies", "buddy", "Icons/chat"}};
    // Centres fall at -270, -90, 90 and 270. Items 170 wide on a step of 180 leave gaps of 10.
    for (int i = 0; i < 4; ++i) {
        auto item = UiBuilder::Child(bar, items[i].name)
                        .Size({170, 128})
                        .At({-270.0f + 180.0f * static_cast<float>(i), 0})
                        .Fill(Color::White().WithAlpha(0.01f));
        HomeButton::Bind(item, items[i].event, home);
        UiBuilder::Child(item, "Icon").Size({68, 68}).At({0, 16}).Sprite(items[i].icon);
        UiBuilder::Child(item, "Text")
            .Size({170, 32})
            .At({0, -40})
            .Label(items[i].caption, 24, Color::White(), TextAlign::Center, true);
        // The conversion to std::string makes this compare characters; two plain char pointers
        // would compare addresses.
        if (std::string(items[i].event) == "spin") {
            auto timer = UiBuilder::Child(item, "SpinTimer").Size({170, 24}).At({0, 58}).Label("", 18, kGold);
            // The dispatcher reads this label when "spin" is tapped and keeps the wheel closed
            // while it contains "Next", so its wording is part of the logic and not just display.
            home.spinCountdownText = &timer.GetText();
            timer.GetNode().AddComponent<setspintimertohome>().timerText = &timer.GetText();
        }
    }
}

}  // namespace

engine::Template HomeScreenTemplate::Make() {
    return {"MainMenu", [](engine::Node& root) {
                root.SetName("MainMenu");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::MainMenu;
                auto& home = root.AddComponent<MenuHandller>();
                MenuBackdrop::Build(root);
                BuildPlayerBar(root, home);
                BuildTitle(root);
                ModeCardsTemplate::Build(root, home);
                BuildBottomBar(root, home);
                // Built last, so that the side menu lies over the bars and cards.
                SideMenuTemplate::Build(root, home);
            }};
}
