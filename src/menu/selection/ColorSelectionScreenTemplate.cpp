#include "menu/selection/ColorSelectionScreenTemplate.h"

#include <array>
#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menu/selection/PlayerSelectionScript.h"
#include "menu/selection/RoomRowTemplate.h"

namespace {

using Ludo::PlayerSelectionScript;

constexpr engine::Color kPanel = engine::Color::FromHex(0x1b0940, 0.55f);
constexpr std::array<const char*, 4> kColourNames = {"Blue", "Yellow", "Green", "Red"};

// Binds a button to a member of the screen's component, checked through a handle.
template <class F>
engine::UiBuilder& Bind(engine::UiBuilder& button, const std::string& event, PlayerSelectionScript& script,
                        F call) {
    return button.OnClick(event,
                          [self = engine::Ref<PlayerSelectionScript>(&script), call](const std::string&) {
                              if (self) call(*self.Get());
                          });
}

engine::UiBuilder Tick(engine::Node& parent, engine::Vec2 at) {
    return engine::UiBuilder::Child(parent, "Tick").Size({40, 40}).At(at).Sprite("win").Active(false);
}

engine::UiBuilder Caption(engine::Node& parent, const char* name, const std::string& text, float y) {
    return engine::UiBuilder::Child(parent, name)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size({0, 40})
        .At({0, y})
        .Label(text, 28, engine::Color::White(), engine::TextAlign::Center, true);
}

void BuildTopBar(engine::Node& root, PlayerSelectionScript& script, const std::string& title) {
    auto bar = engine::UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = engine::UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
    Bind(back, "back", script, [](PlayerSelectionScript& s) { s.BackButtonClick(); });
    script.Header = &engine::UiBuilder::Child(bar, "Header")
                         .Size({480, 80})
                         .Label(title, 44, engine::Color::White(), engine::TextAlign::Center, true)
                         .GetText();
}

void BuildColourPicker(engine::Node& root, PlayerSelectionScript& script) {
    auto panel = engine::UiBuilder::Child(root, "ColorPanel").Size({680, 220}).At({0, 395}).Fill(kPanel, 24);
    Caption(panel, "Title", "Choose your colour", -12);
    for (int i = 0; i < static_cast<int>(kColourNames.size()); ++i) {
        auto button = engine::UiBuilder::Child(panel, kColourNames[i])
                          .Size({150, 150})
                          .At({-240.0f + 160.0f * static_cast<float>(i), -30})
                          .Fill(engine::Color::White().WithAlpha(0.1f), 18);
        Bind(button, "color_" + std::to_string(i), script,
             [i](PlayerSelectionScript& s) { s.OnSelectColor(i); });
        script.tokensSprite.emplace_back(
            &engine::UiBuilder::Child(button, "Token").Size({80, 80}).At({0, 18}).Sprite("").GetImage());
        script.colorCheckMark.emplace_back(&Tick(button, {52, 52}).GetImage());
        script.ColorCheck.emplace_back(
            &engine::UiBuilder::Child(button, "Label")
                 .Size({150, 40})
                 .At({0, -50})
                 .Label(kColourNames[i], 28, engine::Color::White(), engine::TextAlign::Center, true)
                 .GetText());
    }
}

// A row of wide buttons, each with a tick; `captions` gives their names and texts.
template <size_t N, class F>
void BuildChoiceButtons(engine::Node& parent, const std::array<const char*, N>& captions,
                        const char* eventPrefix, float width, PlayerSelectionScript& script,
                        std::vector<engine::Ref<engine::Button>>& buttons,
                        std::vector<engine::Ref<engine::Image>>& ticks, F call) {
    const float step = width + 24;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        auto button = engine::UiBuilder::Child(parent, captions[i])
                          .Size({width, 84})
                          .At({(static_cast<float>(i) - (N - 1) / 2.0f) * step, 0})
                          .Sprite("Buttons/purple")
                          .Label(captions[i], 30, engine::Color::White(), engine::TextAlign::Center, true);
        Bind(button, eventPrefix + std::to_string(i), script,
             [call, i](PlayerSelectionScript& s) { call(s, i); });
        buttons.emplace_back(&button.GetButton());
        ticks.emplace_back(&Tick(button, {width / 2 - 16, 30}).GetImage());
    }
}

void BuildModeAndPlayers(engine::Node& root, PlayerSelectionScript& script) {
    auto modes = engine::UiBuilder::Child(root, "ModePanel").Size({680, 90}).At({0, 235});
    BuildChoiceButtons(modes, std::array<const char*, 2>{"Classic", "Quick"}, "mode_", 300, script,
                       script.ModeCheckMark, script.ModeSelectTicks,
                       [](PlayerSelectionScript& s, int i) { s.SelectMode(i); });

    auto title = engine::UiBuilder::Child(root, "PlayersTitle").Size({680, 40}).At({0, 165});
    Caption(title, "Text", "Number of players", 0);
    script.player2 = &title.GetNode();
    auto buttons = engine::UiBuilder::Child(root, "PlayerButtons").Size({680, 90}).At({0, 100});
    BuildChoiceButtons(buttons, std::array<const char*, 3>{"2 Players", "3 Players", "4 Players"}, "players_",
                       200, script, script.playerCheckMark, script.PlayerTicks,
                       [](PlayerSelectionScript& s, int i) { s.OnSelectPlayer(i); });
    script.player4 = &buttons.GetNode();
}

// One scrolling list of rows inside a panel of the room area; returns the list's content node.
engine::Node& BuildRoomPanel(engine::Node& area, const char* name, engine::Ref<engine::Node>& panelField) {
    auto panel = engine::UiBuilder::Child(area, name).Stretch(0, 60, 0, 70);
    panelField = &panel.GetNode();
    auto viewport = engine::UiBuilder::Child(panel, "Viewport").Stretch();
    viewport.GetNode().AddComponent<engine::Mask>();
    auto content =
        engine::UiBuilder::Child(viewport, "Content").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 0});
    auto& layout = content.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 12;
    layout.padding = {10, 10, 8, 8};
    layout.fitContent = true;
    viewport.GetNode().AddComponent<engine::ScrollRect>().content = &content.GetNode();
    return content;
}

void BuildRoomArea(engine::Node& root, PlayerSelectionScript& script) {
    auto area =
        engine::UiBuilder::Child(root, "RoomSelection").Size({700, 545}).At({0, -227.5f}).Fill(kPanel, 24);
    script.roomSelectionParent = &area.GetNode();

    auto summary =
        engine::UiBuilder::Child(area, "Summary").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 70});
    engine::UiBuilder::Child(summary, "EntryCaption").Size({150, 50}).At({-250, 0}).Label("Entry ₹", 28);
    script.entryAmountText =
        &engine::UiBuilder::Child(summary, "EntryAmount")
             .Size({150, 50})
             .At({-110, 0})
             .Label("", 30, engine::Color::FromHex(0xffd54f), engine::TextAlign::Left, true)
             .GetText();
    engine::UiBuilder::Child(summary, "WinCaption").Size({150, 50}).At({80, 0}).Label("Prize ₹", 28);
    script.winAmountText =
        &engine::UiBuilder::Child(summary, "WinAmount")
             .Size({150, 50})
             .At({220, 0})
             .Label("", 30, engine::Color::FromHex(0xffd54f), engine::TextAlign::Left, true)
             .GetText();

    script.context_bets_online = &BuildRoomPanel(area, "OnlineRooms", script.onlineRooms);
    script.context_bets_private = &BuildRoomPanel(area, "PlayWithFriend", script.onlinePlayWithFriend);
    script.timer_context_bets_online = &BuildRoomPanel(area, "TimerRooms", script.onlineTimer);
    script.pref_bet_select = RoomRowTemplate::Make(false);
    script.pref_bet_select_timer = RoomRowTemplate::Make(true);

    auto join =
        engine::UiBuilder::Child(area, "JoinRoomInfo").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({0, 60});
    engine::UiBuilder::Child(join, "Text").Stretch().Label("Pick a table to create your room", 26);
    script.joinRoom = &join.GetNode();

    auto play = engine::UiBuilder::Child(area, "Play")
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Size({200, 56})
                    .At({0, 2})
                    .Sprite("Buttons/green")
                    .Label("PLAY", 30, engine::Color::White(), engine::TextAlign::Center, true);
    Bind(play, "play", script, [](PlayerSelectionScript& s) { s.play_button_click(s.currentRoomIndex); });
}

void BuildBottomButtons(engine::Node& root, PlayerSelectionScript& script) {
    auto play = engine::UiBuilder::Child(root, "Play")
                    .Size({320, 104})
                    .At({0, -570})
                    .Sprite("Buttons/green")
                    .Label("PLAY", 40, engine::Color::White(), engine::TextAlign::Center, true);
    Bind(play, "play", script, [](PlayerSelectionScript& s) { s.play_button_click(0); });
    auto join = engine::UiBuilder::Child(root, "JoinRoom")
                    .Size({320, 104})
                    .At({0, -570})
                    .Sprite("Buttons/orange")
                    .Label("JOIN ROOM", 36, engine::Color::White(), engine::TextAlign::Center, true)
                    .Active(false);
    Bind(join, "join_room", script, [](PlayerSelectionScript& s) { s.JoinRoomClick(); });
}

}  // namespace

engine::Template ColorSelectionScreenTemplate::Make(MainMenuScreens id) {
    const bool practice = id == MainMenuScreens::OfflineColorSelection;
    return {std::string(NameOf(id)), [id, practice](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                engine::UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
                MenuBackdrop::Build(root);
                auto& script = root.AddComponent<PlayerSelectionScript>();
                BuildTopBar(root, script, practice ? "Practice" : "Online Game");
                BuildColourPicker(root, script);
                BuildModeAndPlayers(root, script);
                BuildRoomArea(root, script);
                BuildBottomButtons(root, script);
            }};
}
