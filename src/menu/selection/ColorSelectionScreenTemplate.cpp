/*
 * Assembles the match set-up screen with a scrolling table list and connects it to
 * Ludo::PlayerSelectionScript. Make returns a template whose build function adds the script before
 * the builders run, because they store panels, texts, row containers and row templates in its
 * fields. The list is left without rows: the script creates them from the stored templates when
 * its table data is there. Some node names are also lookup keys, since the script finds "Play" and
 * "JoinRoom" by name to show or hide them for the game mode, so a rename must be made on both
 * sides.
 */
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
#include "menu/selection/SetUpScreenParts.h"
#include "menu/templates/MenuButton.h"

namespace {

using Ludo::PlayerSelectionScript;
using Parts = SetUpScreenParts;

// Binds a button to a member of the screen's component, checked through a handle.
template <class F>
engine::UiBuilder& Bind(engine::UiBuilder& button, const std::string& event, PlayerSelectionScript& script,
                        F call) {
    // Drops the event name that MenuButton::Call passes on, so the callers below can write
    // handlers that take just the script. `call` is copied into the handler and outlives this
    // function.
    return MenuButton::Call(button, event, script,
                            [call](PlayerSelectionScript& s, const std::string&) { call(s); });
}

void BuildTopBar(engine::Node& root, PlayerSelectionScript& script, const std::string& title) {
    // The title's text goes into Header, because the script rewrites it for the room kind, for
    // example to "Play With Friends".
    auto back = Parts::TopBar(root, title, &script.Header);
    Bind(back, "back", script, [](PlayerSelectionScript& s) { s.BackButtonClick(); });
}

void BuildModeAndPlayers(engine::Node& root, PlayerSelectionScript& script) {
    auto modes = engine::UiBuilder::Child(root, "ModePanel").Size({680, 90}).At({0, 235});
    // The order is fixed by SelectMode, which reads index 1 as quick and any other index as
    // classic.
    Parts::ChoiceButtons(modes, std::array<const char*, 2>{"Classic", "Quick"}, "mode_", 300, script,
                         script.ModeCheckMark, script.ModeSelectTicks,
                         [](PlayerSelectionScript& s, int i) { s.SelectMode(i); });

    auto title = engine::UiBuilder::Child(root, "PlayersTitle").Size({680, 40}).At({0, 165});
    Parts::Caption(title, "Text", "Number of players", 0);
    // Despite their names, player2 holds the caption and player4 the whole row of count buttons.
    // The script hides both for online play, where the player count is not picked on this screen.
    script.player2 = &title.GetNode();
    auto buttons = engine::UiBuilder::Child(root, "PlayerButtons").Size({680, 90}).At({0, 100});
    // Position i stands for i + 2 players, so "4 Players" is index 2 and a new caption cannot be
    // put in front.
    Parts::ChoiceButtons(buttons, std::array<const char*, 3>{"2 Players", "3 Players", "4 Players"},
                         "players_", 200, script, script.playerCheckMark, script.PlayerTicks,
                         [](PlayerSelectionScript& s, int i) { s.OnSelectPlayer(i); });
    script.player4 = &buttons.GetNode();
}

// One scrolling list of rows inside a panel of the room area; returns the list's content node.
engine::Node& BuildRoomPanel(engine::Node& area, const char* name, engine::Ref<engine::Node>& panelField) {
    // The insets leave room for the strips that BuildRoomArea adds to the same area: 60 for
    // JoinRoomInfo at the bottom and 70 for Summary at the top.
    auto panel = engine::UiBuilder::Child(area, name).Stretch(0, 60, 0, 70);
    // The panel is kept apart from the content node: the script switches the panel, but puts rows
    // into the content and destroys them there.
    panelField = &panel.GetNode();
    auto viewport = engine::UiBuilder::Child(panel, "Viewport").Stretch();
    // Clips the rows that scroll past the edges of the viewport, which would otherwise be drawn
    // over the strips.
    viewport.GetNode().AddComponent<engine::Mask>();
    // Anchored across the top edge with its pivot there, so the list grows downwards from the
    // first row. It starts with no height of its own and relies on fitContent below to follow the
    // rows.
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
    // At a height of 545 around -227.5 the area spans y = 45 to -500. That keeps it below the
    // count buttons, which end at 55, and above the bottom buttons, which begin at -518.
    auto area = engine::UiBuilder::Child(root, "RoomSelection")
                    .Size({700, 545})
                    .At({0, -227.5f})
                    .Fill(Parts::kPanel, 24);
    script.roomSelectionParent = &area.GetNode();

    auto summary =
        engine::UiBuilder::Child(area, "Summary").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size({0, 70});
    engine::UiBuilder::Child(summary, "EntryCaption").Size({150, 50}).At({-250, 0}).Label("Entry ₹", 28);
    // Both amounts belong to the table at the script's currentRoomIndex and are written when the
    // list is refreshed.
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

    // Three lists share one place. SetHeader opens one panel by room kind, while SpawnRow picks
    // the container by game mode and timer flag, so rows can be seen when the two choices agree.
    script.context_bets_online = &BuildRoomPanel(area, "OnlineRooms", script.onlineRooms);
    script.context_bets_private = &BuildRoomPanel(area, "PlayWithFriend", script.onlinePlayWithFriend);
    script.timer_context_bets_online = &BuildRoomPanel(area, "TimerRooms", script.onlineTimer);
    // Kept as templates because the number of tables is not known yet; SpawnRow instantiates one
    // of them per table. True gives the timed row, which has its own container.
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
    // The index is read at the time of the click, so the button plays the table chosen last and
    // not the one current when the screen was built.
    Bind(play, "play", script, [](PlayerSelectionScript& s) { s.play_button_click(s.currentRoomIndex); });
}

void BuildBottomButtons(engine::Node& root, PlayerSelectionScript& script) {
    auto play = engine::UiBuilder::Child(root, "Play")
                    .Size({320, 104})
                    .At({0, -570})
                    .Sprite("Buttons/green")
                    .Label("PLAY", 40, engine::Color::White(), engine::TextAlign::Center, true);
    // Practice has no table list, so play_button_click just stores this 0 and goes on to the
    // match.
    Bind(play, "play", script, [](PlayerSelectionScript& s) { s.play_button_click(0); });
    // Shares the place of the Play button above. ArrangeForGameMode shows at most one of the two,
    // and this one starts hidden so that they do not overlap before it has run.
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
    // Captured by value, because the function runs after Make has returned.
    return {std::string(NameOf(id)), [id, practice](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                engine::UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
                MenuBackdrop::Build(root);
                auto& script = root.AddComponent<PlayerSelectionScript>();
                BuildTopBar(root, script, practice ? "Practice" : "Online Game");
                Parts::ColourPicker(root, script, 395);
                BuildModeAndPlayers(root, script);
                BuildRoomArea(root, script);
                BuildBottomButtons(root, script);
            }};
}
