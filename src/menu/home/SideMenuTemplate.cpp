/*
 * Builds the sliding side menu and hands its parts to the MenuHandller that will move it. Build
 * makes a full-screen backdrop, the panel inside it and a strip that closes it, then fills the
 * panel with a header and a table-driven list of entries. On the way it sets the handler's
 * backdrop, panel, e-mail text and the two slide positions, so it has to run before the handler
 * uses any of these. The menu is left closed: panel off to the left, backdrop picture off, whole
 * node inactive.
 */
#include "menu/home/SideMenuTemplate.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "menu/home/HomeButton.h"
#include "menu/home/MenuHandller.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr float kPanelWidth = 540;
constexpr float kHeaderHeight = 200;
constexpr float kRowHeight = 72;
constexpr Color kInk = Color::FromHex(0x2a0f5c);

struct Entry {
    const char* name;
    const char* caption;
    const char* event;
    const char* icon;
};

// The order here is the order on the panel, top to bottom. The event is the name passed to the
// handler, so it must be one the handler knows; the caption can change freely.
constexpr Entry kEntries[] = {
    {"Profile", "My Profile", "profile", "user_icon/user"},
    {"Wallet", "My Wallet", "payout", "Icons/wallet"},
    {"Withdraw", "Withdraw", "payout_withdraw", "Icons/rupee"},
    {"Transactions", "Transactions", "transaction", "Icons/coin"},
    {"History", "Game History", "history", "Icons/trophy"},
    {"Games", "More Games", "LudoMenu", "Tokens/Set0/GREEN"},
    {"HowToPlay", "How to Play", "howtoplay", "Dices/WhiteDice/face5"},
    {"Notifications", "Notifications", "notification", "Icons/chat"},
    {"Settings", "Settings", "settings", "Icons/settings"},
    {"Privacy", "Privacy Policy", "privacy", "win"},
    {"Share", "Refer and Earn", "share", "Icons/share"},
    {"Videos", "Watch Videos", "tube", "Icons/gift"},
    {"Logout", "Logout", "logout", "Icons/back"},
};

void BuildHeader(engine::Node& panel, MenuHandller& home) {
    auto header = UiBuilder::Child(panel, "Header")
                      .Anchors({0, 1}, {1, 1})
                      .Pivot({0.5f, 1})
                      .Size({0, kHeaderHeight})
                      .Fill(kInk);
    UiBuilder::Child(header, "Logo")
        .Size({300, 80})
        .At({-90, 30})
        .Label("LUDO", 64, Color::FromHex(0xffd54f), TextAlign::Left, true);
    UiBuilder::Child(header, "Caption")
        .Size({480, 34})
        .At({0, -28})
        .Label("Play Ludo, win real cash", 22, Color::FromHex(0xffffff, 0.7f), TextAlign::Left);
    // Left empty here; the handler keeps the reference so that the address can be filled in later.
    home.EmailText = &UiBuilder::Child(header, "Email")
                          .Size({480, 36})
                          .At({0, -62})
                          .Label("", 26, Color::White(), TextAlign::Left, true)
                          .GetText();
}

void BuildEntries(engine::Node& panel, MenuHandller& home) {
    // Rows hang from the panel's top edge and y is a row's centre, hence the half row: -200 - 36 -
    // 8 = -244 for the first, then 72 lower each time. The 13th row is centred at -1108 and ends
    // at -1144, so a further entry needs a panel taller than that.
    float y = -kHeaderHeight - kRowHeight / 2 - 8;
    for (const Entry& e : kEntries) {
        auto row = UiBuilder::Child(panel, e.name)
                       .Anchors({0, 1}, {1, 1})
                       .Size({0, kRowHeight})
                       .At({0, y})
                       .Fill(Color::White().WithAlpha(0.01f));
        // The row's almost clear fill gives the whole width a surface to tap, not just the icon
        // and the caption.
        HomeButton::Bind(row, e.event, home);
        UiBuilder::Child(row, "Icon").Size({48, 48}).At({-220, 0}).Sprite(e.icon);
        // Turned into a std::string because comparing two const char pointers would compare
        // addresses, not text.
        const bool leaving = std::string(e.event) == "logout";
        UiBuilder::Child(row, "Text")
            .Size({400, 48})
            .At({20, 0})
            .Label(e.caption, 30, leaving ? Color::FromHex(0xc0392b) : kInk, TextAlign::Left, leaving);
        UiBuilder::Child(row, "Rule")
            .Anchors({0, 0}, {1, 0})
            .Size({-48, 2})
            .At({0, 1})
            .Fill(kInk.WithAlpha(0.08f))
            .GetImage()
            .raycastTarget = false;
        y -= kRowHeight;
    }
}

}  // namespace

void SideMenuTemplate::Build(engine::Node& screen, MenuHandller& home) {
    auto menu = UiBuilder::Child(screen, "SideMenu").Stretch().Fill(Color::Black().WithAlpha(0.55f));
    // Only the dimming picture is switched off here; the node stays apart from it, so picture and
    // menu can be turned on separately.
    menu.GetImage().SetEnabled(false);
    home.SideMenuTransform = &menu.GetNode();

    // Set before the panel is made, because the panel starts at the closed entry. With its pivot
    // on the left edge, x -560 puts the 540 wide panel's right edge at -20, just out of view; x 0
    // lines it up with the screen's edge.
    home.SdieMenuXPoses = {engine::Vec2{-kPanelWidth - 20, 0}, engine::Vec2{0, 0}};
    auto panel = UiBuilder::Child(menu, "Panel")
                     .Anchors({0, 0}, {0, 1})
                     .Pivot({0, 0.5f})
                     .Size({kPanelWidth, 0})
                     .At(home.SdieMenuXPoses[0])
                     .Fill(Color::FromHex(0xfbf7ff));
    home.LocalSlideMenu = &panel.GetNode();
    BuildHeader(panel, home);
    BuildEntries(panel, home);

    // The strip beside the open panel closes it, as a tap outside a drawer does.
    auto close = UiBuilder::Child(menu, "Close")
                     .Anchors({1, 0}, {1, 1})
                     .Pivot({1, 0.5f})
                     .Size({720 - kPanelWidth, 0})
                     .Fill(Color::White().WithAlpha(0.01f));
    // The strip is 720 - 540 = 180 wide, so on a 720 wide canvas it begins where the open panel
    // ends.
    HomeButton::Bind(close, "SideMenu", home);
    menu.Active(false);
}
