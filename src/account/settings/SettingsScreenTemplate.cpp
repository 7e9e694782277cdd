/*
 * Builds the Settings screen as a node tree and hands the manager and MorvaneSettings pointers to
 * the nodes they will drive. Make adds both components to the root first, because the two panel
 * builders store widgets in them and bind clicks to them. A click reaches the manager either by
 * event name, through Dispatch and OnClickOnButton, or as a plain index for boards, themes and
 * tokens; other buttons call MorvaneSettings or are only handed to it. The lists given to the
 * manager are filled in index order, so position and number must stay in step.
 */
#include "account/settings/SettingsScreenTemplate.h"

#include <array>
#include <string>

#include "account/settings/ChosenMark.h"
#include "account/settings/MorvaneSettings.h"
#include "account/settings/SettingsManager.h"
#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;

constexpr Color kRow = Color::FromHex(0xf1e6fb);
constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr Color kCard = Color::FromHex(0x1b0940, 0.55f);
// Paired by index with kThemeNames: this list gives the sprite folder, the other the caption. The
// same index is what OnSelectTheme receives, so both lists must be reordered or extended together.
// Index 2, for instance, draws "Boards/wood/BLUE" under the caption "Wood".
constexpr std::array<const char*, 5> kThemes = {"default", "neon", "wood", "snow", "jungle"};
constexpr std::array<const char*, 5> kThemeNames = {"Classic", "Neon", "Wood", "Snow", "Jungle"};

// Binds a button to the manager's dispatcher through a handle.
void Dispatch(UiBuilder& button, const std::string& eventName, SettingsManager& manager) {
    // The callback holds a handle instead of the bare reference and asks it again at each click,
    // so a click that finds no manager does nothing. The event name comes back as the callback's
    // argument, which lets one lambda serve every named button.
    button.OnClick(eventName, [self = engine::Ref<SettingsManager>(&manager)](const std::string& name) {
        if (SettingsManager* s = self.Get()) s->OnClickOnButton(name);
    });
}

// The title's offset is taken from the card's centre, so height / 2 - 30 keeps it 30 units under
// the upper edge whatever the height: a card of 420 puts it at 180, one of 150 at 45.
UiBuilder Section(engine::Node& panel, const std::string& name, const std::string& title, float height, float y) {
    auto card = UiBuilder::Child(panel, name).Size({680, height}).At({0, y}).Fill(kCard, 24);
    UiBuilder::Child(card, "Title")
        .Size({640, 44})
        .At({0, height / 2 - 30})
        .Label(title, 28, Color::FromHex(0xffd54f), TextAlign::Left, true);
    return card;
}

// A labelled cell of a two-column grid; returns the cell.
UiBuilder Cell(engine::Node& card, const std::string& name, const std::string& label, int index, float top) {
    // Even indexes go to the left column, odd ones to the right.
    const float x = index % 2 == 0 ? -168 : 168;
    // The division is done on integers before the cast, so both cells of a row get the same y.
    // With top 120, index 4 and index 5 both give row 2 and y = 120 - 168 = -48; a float division
    // would set the right cell lower.
    const float y = top - static_cast<float>(index / 2) * 84;
    auto cell = UiBuilder::Child(card, name).Size({324, 72}).At({x, y}).Fill(kRow, 16);
    UiBuilder::Child(cell, "Label").Size({200, 60}).At({-50, 0}).Label(label, 24, kInk, TextAlign::Left);
    return cell;
}

// A switch cell whose picture is the button.
UiBuilder Switch(engine::Node& card, const std::string& name, const std::string& label, int index, float top) {
    auto cell = Cell(card, name, label, index, top);
    // Returns the picture and not the cell, so the caller's click binding and GetImage() both
    // concern the toggle itself. It starts with the off sprite until its owner sets another.
    return UiBuilder::Child(cell, "Switch").Size({96, 52}).At({100, 0}).Sprite("Toggles/off");
}

// A tick cell: the box is the button, its child "Tick" shows while the choice is set.
UiBuilder TickBox(engine::Node& card, const std::string& name, const std::string& label, int index, float top,
                  engine::Ref<engine::Node>& tick) {
    auto cell = Cell(card, name, label, index, top);
    auto box = UiBuilder::Child(cell, "Box").Size({52, 52}).At({110, 0}).Fill(Color::White(), 8);
    // The tick goes out through the reference parameter because the return value is already taken
    // by the box. The caller's field is set by the time TickBox returns.
    tick = &UiBuilder::Child(box, "Tick").Stretch().Label("✓", 36, Color::FromHex(0x2e7d32), TextAlign::Center, true)
                .GetNode();
    // Added here because the callers bind no click and go straight to GetButton() on the returned
    // box.
    box.GetNode().AddComponent<engine::Button>();
    return box;
}

// Adds the picture and the caption but no button component; the caller binds with OnClick or adds
// engine::Button itself.
UiBuilder Action(engine::Node& parent, const std::string& name, const std::string& caption, const char* sprite,
                 engine::Vec2 size, engine::Vec2 at) {
    auto button = UiBuilder::Child(parent, name).Size(size).At(at).Sprite(sprite);
    UiBuilder::Child(button, "Text").Stretch(8, 0, 8, 0).Label(caption, 24, Color::White(), TextAlign::Center, true);
    return button;
}

// A choice button that shows "Chosen" while it is the current one.
UiBuilder Choice(engine::Node& parent, const std::string& name, const std::string& caption, engine::Vec2 size,
                 engine::Vec2 at) {
    // The bar's anchors span the parent's lower edge, so width 0 means as wide as the button. With
    // its pivot on its upper edge and y at -4, it hangs from 4 to 10 units below the button, and
    // the layout around a choice has to leave that room.
    auto button = Action(parent, name, caption, "Buttons/purple", size, at);
    UiBuilder::Child(button, "Chosen")
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 1})
        .Size({0, 6})
        .At({0, -4})
        .Fill(Color::FromHex(0xffd54f), 3);
    button.GetNode().AddComponent<ChosenMark>();
    return button;
}

void BuildSettingsPanel(engine::Node& root, SettingsManager& manager, MorvaneSettings& more) {
    // The last inset, 128, is the height of the top bar built in Make; the theme panel uses the
    // same value, so a change of the bar's height must be made in all three places.
    auto panel = UiBuilder::Child(root, "SettingScreen").Stretch(0, 0, 0, 128);
    manager.settingScreen = &panel.GetNode();

    auto sound = Section(panel, "Switches", "Sound and alerts", 420, 330);
    // Centre of the first row of cells. Eight cells make four rows, the last at 120 - 3 * 84 =
    // -132, which still ends inside the card's lower edge at -210.
    constexpr float kTop = 120;
    auto music = Switch(sound, "Music", "Music", 0, kTop);
    Dispatch(music, "music", manager);
    manager.musicImage = &music.GetImage();
    auto sfx = Switch(sound, "Sfx", "Sound effects", 1, kTop);
    Dispatch(sfx, "sfx", manager);
    manager.sfxImage = &sfx.GetImage();
    auto notification = Switch(sound, "Notification", "Notifications", 2, kTop);
    // Notification and chat get a bare button with no click bound here; MorvaneSettings receives
    // the button as well as the picture. Vibration below is bound on the spot, so only its picture
    // is handed over.
    more.notificationButton = &notification.GetNode().AddComponent<engine::Button>();
    more.notification = &notification.GetImage();
    auto chat = Switch(sound, "Chat", "Game chat", 3, kTop);
    more.gameChatButton = &chat.GetNode().AddComponent<engine::Button>();
    more.gameChat = &chat.GetImage();
    auto vibration = Switch(sound, "Vibration", "Vibration", 4, kTop);
    vibration.OnClick("vibration", more.Call(&MorvaneSettings::OnClickOnVirbation));
    more.vibration = &vibration.GetImage();
    more.OnlineStatus = &TickBox(sound, "OnlineStatus", "Online status", 5, kTop, more.statusTick).GetButton();
    more.BuddyRequest = &TickBox(sound, "BuddyRequest", "Buddy requests", 6, kTop, more.buddyTick).GetButton();
    more.FriendsNotification =
        &TickBox(sound, "FriendsNotification", "Friends' alerts", 7, kTop, more.friendsTick).GetButton();

    auto board = Section(panel, "Board", "Board and tokens", 150, 20);
    // Offers just the first two themes as shortcuts, under the names from kThemeNames. The number
    // is captured by value, since the loop variable is gone when the click comes.
    for (int i = 0; i < 2; ++i) {
        auto button = Choice(board, "Board" + std::to_string(i), kThemeNames[i], {190, 72},
                             {-220 + 200 * static_cast<float>(i), -20});
        button.OnClick("board" + std::to_string(i), [self = engine::Ref<SettingsManager>(&manager), i](auto&) {
            if (SettingsManager* s = self.Get()) s->OnSelectedBoard(i);
        });
        // Pushed in loop order, so boardObject[i] is the button that selects board i.
        manager.boardObject.push_back(&button.GetButton());
    }
    auto themes = Action(board, "ThemeSelect", "More...", "Buttons/orange", {220, 72}, {210, -20});
    Dispatch(themes, "themeSelect", manager);

    auto links = Section(panel, "Links", "Help and legal", 230, -190);
    // Each row holds the child name, the caption and the event name, in that order. The event name
    // is what OnClickOnButton receives, so it has to match one the manager knows.
    const std::array<std::array<const char*, 3>, 5> kLinks = {{{"Rules", "Rules", "rules"},
                                                               {"Terms", "Terms", "terms_conditions"},
                                                               {"Privacy", "Privacy", "privacy_policy"},
                                                               {"Support", "Support", "support"},
                                                               {"Leaderboard", "Leaderboard", "leaderboard"}}};
    for (size_t i = 0; i < kLinks.size(); ++i) {
        // Three links to a row: indexes 0 to 2 fill the upper one at x -220, 0 and 220, while 3
        // and 4 start again at -220 and 0 in the lower one.
        const float x = -220 + 220 * static_cast<float>(i % 3);
        const float y = i < 3 ? 20 : -70;
        auto link = Action(links, kLinks[i][0], kLinks[i][1], "Buttons/blue", {200, 72}, {x, y});
        Dispatch(link, kLinks[i][2], manager);
    }

    auto account = Section(panel, "Account", "Account", 150, -390);
    Action(account, "Share", "Share code", "Buttons/green", {200, 72}, {-220, -20})
        .OnClick("shareroomcode", more.Call(&MorvaneSettings::shareroomcode));
    Action(account, "Logout", "Log out", "Buttons/red", {200, 72}, {0, -20})
        .OnClick("logout", more.Call(&MorvaneSettings::logout));
    // Only the component is stored; no click is bound to this button here, unlike its two
    // neighbours.
    more.FacebookLogout =
        &Action(account, "SocialLogout", "Social log out", "Buttons/red", {200, 72}, {220, -20}).GetNode()
             .AddComponent<engine::Button>();

    manager.versionText =
        &UiBuilder::Child(panel, "Version").Size({400, 40}).At({0, -520}).Label("", 24).GetText();
}

void BuildThemePanel(engine::Node& root, SettingsManager& manager) {
    // Starts inactive because it covers the same area as the settings panel; one of the two should
    // show at a time.
    auto panel = UiBuilder::Child(root, "ThemeScreen").Stretch(0, 0, 0, 128).Active(false);
    manager.themeScreen = &panel.GetNode();
    auto boards = Section(panel, "Themes", "Board theme", 560, 230);
    for (int i = 0; i < static_cast<int>(kThemes.size()); ++i) {
        const float x = -220 + 220 * static_cast<float>(i % 3);
        const float y = i < 3 ? 110 : -140;
        auto tile = UiBuilder::Child(boards, std::string("Theme") + kThemeNames[i]).Size({200, 230}).At({x, y})
                        .Fill(kRow, 16);
        UiBuilder::Child(tile, "Picture").Size({150, 150}).At({0, 30})
            .Sprite(std::string("Boards/") + kThemes[i] + "/BLUE");
        // The child must be called "Button": the manager's themeObjectes list expects that name in
        // every tile.
        auto use = Action(tile, "Button", kThemeNames[i], "Buttons/purple", {180, 56}, {0, -78});
        use.OnClick(std::string("theme") + std::to_string(i),
                    [self = engine::Ref<SettingsManager>(&manager), i](auto&) {
                        if (SettingsManager* s = self.Get()) s->OnSelectTheme(i);
                    });
        UiBuilder::Child(tile, "InUse").Size({180, 56}).At({0, -78})
            .Label("In use", 24, kInk, TextAlign::Center, true);
        // The button and the "In use" label share one size and place, so their sibling order
        // decides which lies on top. The label was added last; this moves the button behind it in
        // the list, from Picture, Button, InUse to Picture, InUse, Button. It must run after the
        // label is created, as the index comes from the child count.
        use.GetNode().SetSiblingIndex(tile.GetNode().Children().size() - 1);
        manager.themeObjectes.push_back(&tile.GetNode());
    }
    auto tokens = Section(panel, "Tokens", "Token set", 220, -200);
    for (int i = 0; i < 4; ++i) {
        // Steps of 164 for buttons 140 wide leave gaps of 24 and centre the four on the card:
        // -246, -82, 82 and 246.
        const float x = -246 + 164 * static_cast<float>(i);
        // The caption is left empty because the token picture added next takes its place.
        auto button = Choice(tokens, "Token" + std::to_string(i), "", {140, 120}, {x, -20});
        UiBuilder::Child(button, "Picture").Size({80, 80})
            .Sprite("Tokens/Set" + std::to_string(i) + "/BLUE");
        button.OnClick("token" + std::to_string(i), [self = engine::Ref<SettingsManager>(&manager), i](auto&) {
            if (SettingsManager* s = self.Get()) s->OnSelectedToken(i);
        });
        // The position in selectedToken is the token set's number, the same one OnSelectedToken
        // gets.
        manager.selectedToken.push_back(&button.GetButton());
    }
    auto done = Action(panel, "CloseTheme", "Done", "Buttons/green", {260, 80}, {0, -400});
    Dispatch(done, "closeTheme", manager);
}

}  // namespace

engine::Template SettingsScreenTemplate::Make() {
    return {"Settings", [](engine::Node& root) {
                root.SetName("Settings");
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::Settings;
                MenuBackdrop::Build(root);
                auto& manager = root.AddComponent<SettingsManager>();
                auto& more = root.AddComponent<MorvaneSettings>();
                // Both components switch pictures of their own, so each needs the same pair of
                // sprites.
                manager.onSprite = more.onSprite = "Toggles/on";
                manager.offSprite = more.offSprite = "Toggles/off";
                auto bar = UiBuilder::Child(root, "TopBar")
                               .Anchors({0, 1}, {1, 1})
                               .Pivot({0.5f, 1})
                               .Size({0, 128})
                               .Sprite("Panels/top_bar");
                UiBuilder::Child(bar, "Title").Size({440, 80})
                    .Label("Settings", 44, Color::White(), TextAlign::Center, true);
                auto back = UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
                Dispatch(back, "back", manager);
                BuildSettingsPanel(root, manager, more);
                BuildThemePanel(root, manager);
            }};
}
