/*
 * Assembles the carousel form of the match set-up screen and wires its buttons to one
 * PlayerSelectionScript2. Make returns a template whose build function adds the script first,
 * because the builders after it store the texts and nodes they create in the script's fields. Both
 * screen ids get the same parts; the id changes the names, the ScreenScript entry and the title.
 * The table panel, the room hint and the join button start hidden, so the colour panel is what the
 * player meets before anything is switched.
 */
#include "menu/selection/CarouselSelectionScreenTemplate.h"

#include <array>
#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menu/selection/PlayerSelectionScript2.h"
#include "menu/selection/SetUpScreenParts.h"
#include "menu/templates/MenuButton.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Parts = SetUpScreenParts;
using Script = PlayerSelectionScript2;

constexpr Color kMuted = Color::FromHex(0xd1c4e9);

// Returns the builder with no event bound, so the caller can still attach its own handler.
UiBuilder GreenButton(engine::Node& parent, const char* name, const char* caption, engine::Vec2 size,
                      engine::Vec2 at, float fontSize) {
    return UiBuilder::Child(parent, name)
        .Size(size)
        .At(at)
        .Sprite("Buttons/green")
        .Label(caption, fontSize, Color::White(), TextAlign::Center, true);
}

// "Entry" or "Prize" over its amount with the rupee sign; returns the amount's text.
engine::Text& Amount(engine::Node& card, const char* name, const char* caption, float x) {
    // The helper nodes take their names from `name`, so one card can hold both amounts without a
    // clash: "EntryCaption" and "PrizeCaption", "EntryRupee" and "PrizeRupee".
    UiBuilder::Child(card, std::string(name) + "Caption")
        .Size({200, 34})
        .At({x, 38})
        .Label(caption, 26, kMuted, TextAlign::Center);
    // The sign and the number are placed around x. For the entry, x is -100, which puts the sign
    // at -170 and the amount at -82.
    UiBuilder::Child(card, std::string(name) + "Rupee").Size({36, 36}).At({x - 70, -8}).Sprite("Icons/rupee");
    return UiBuilder::Child(card, name)
        .Size({130, 52})
        .At({x + 18, -8})
        .Label("", 40, Parts::kGold, TextAlign::Center, true)
        .GetText();
}

// What differs between the three carousels. The member pointers let one builder serve them all:
// `step` names the script method that moves the carousel, `entry` and `win` the script fields that
// receive the two amount texts.
struct CarouselSpec {
    int players;
    const char* name;
    void (Script::*step)(bool);
    engine::Ref<engine::Text> Script::*entry;
    engine::Ref<engine::Text> Script::*win;
};

// One carousel card: its size, previous and next, the shown table's entry and prize, and its PLAY.
void BuildCarousel(engine::Node& panel, Script& script, const CarouselSpec& spec, float y) {
    auto card = UiBuilder::Child(panel, spec.name).Size({680, 250}).At({0, y}).Fill(Parts::kPanel, 24);
    Parts::Caption(card, "Title", std::to_string(spec.players) + " Players", -10);
    auto previous = UiBuilder::Child(card, "Previous").Size({84, 84}).At({-280, 0}).Sprite("Icons/previous");
    // The handler copies the step pointer instead of keeping `spec`, since the specs live in a
    // local array of BuildTablePanel that is gone by the time of a click. False steps back, true
    // steps forward.
    MenuButton::Call(previous, "previous_" + std::to_string(spec.players), script,
                     [step = spec.step](Script& s, const std::string&) { (s.*step)(false); });
    auto next = UiBuilder::Child(card, "Next").Size({84, 84}).At({280, 0}).Sprite("Icons/next");
    MenuButton::Call(next, "next_" + std::to_string(spec.players), script,
                     [step = spec.step](Script& s, const std::string&) { (s.*step)(true); });
    // The script changes the shown table through these two fields, so they must point at this
    // card's own texts and not at those of another carousel.
    script.*spec.entry = &Amount(card, "Entry", "Entry", -100);
    script.*spec.win = &Amount(card, "Prize", "Prize", 110);
    auto play = GreenButton(card, "Play", "PLAY", {200, 62}, {0, -88}, 30);
    // The seat count is copied into the handler for the same reason as the step; the card for
    // three seats calls ClickOnOnlinePlay(3).
    MenuButton::Call(
        play, "play_" + std::to_string(spec.players), script,
        [players = spec.players](Script& s, const std::string&) { s.ClickOnOnlinePlay(players); });
}

void BuildColourPanel(engine::Node& root, Script& script) {
    auto panel = UiBuilder::Child(root, "ColorSelection").Stretch();
    Parts::ColourPicker(panel, script, 180);
    auto next = GreenButton(panel, "Continue", "CONTINUE", {320, 104}, {0, -540}, 38);
    MenuButton::Bind(next, "continue", script);
}

void BuildTablePanel(engine::Node& root, Script& script) {
    // Built inactive, so it does not cover the colour panel, which fills the same stretched area.
    auto panel = UiBuilder::Child(root, "PlayerSelection").Stretch().Active(false);
    // Each row must name the method and fields of its own seat count; a mix-up compiles, because
    // the pointer types are the same.
    const std::array<CarouselSpec, 3> carousels = {{
        {2, "TwoPlayers", &Script::OnChangeTwoPlayerRoom, &Script::two_entryAmountText,
         &Script::two_winAmountText},
        {3, "ThreePlayers", &Script::OnChangeThreePlayerRoom, &Script::three_entryAmountText,
         &Script::three_winAmountText},
        {4, "FourPlayers", &Script::OnChangeFourPlayerRoom, &Script::four_entryAmountText,
         &Script::four_winAmountText},
    }};
    // The cards land at y = 380, 110 and -160. With a height of 250 and a step of 270, 20 units
    // stay free between them.
    for (int i = 0; i < 3; ++i)
        BuildCarousel(panel, script, carousels[i], 380.0f - 270.0f * static_cast<float>(i));
}

// Practice: the number of players and a Play button; outside practice the screen hides it.
void BuildPracticeArea(engine::Node& root, Script& script) {
    auto area =
        UiBuilder::Child(root, "PracticeSetUp").Size({680, 300}).At({0, -150}).Fill(Parts::kPanel, 24);
    // The script gets the area's own node, so one switch takes the caption, the count buttons and
    // Play with it.
    script.roomSelectionParent = &area.GetNode();
    Parts::Caption(area, "Title", "Number of players", -16);
    auto buttons = UiBuilder::Child(area, "PlayerButtons").Size({680, 90}).At({0, 30});
    // The order of the captions matters, because the handler receives a position and not a number
    // of players.
    Parts::ChoiceButtons(buttons, std::array<const char*, 3>{"2 Players", "3 Players", "4 Players"},
                         "players_", 200, script, script.playerCheckMark, script.PlayerTicks,
                         [](Script& s, int i) { s.OnSelectPlayer(i); });
    auto play = GreenButton(area, "Play", "PLAY", {240, 80}, {0, -90}, 36);
    MenuButton::Bind(play, "play", script);
}

// Both nodes start inactive and appear only once something switches them on by node.
void BuildFriendsButtons(engine::Node& root, Script& script) {
    UiBuilder::Child(root, "CreateRoom")
        .Size({680, 50})
        .At({0, -330})
        .Label("Play a table to create your room", 28, Color::White(), TextAlign::Center, true)
        .Active(false);
    auto join = UiBuilder::Child(root, "JoinRoom")
                    .Size({320, 96})
                    .At({0, -440})
                    .Sprite("Buttons/orange")
                    .Label("JOIN ROOM", 36, Color::White(), TextAlign::Center, true)
                    .Active(false);
    MenuButton::Bind(join, "joinRoom", script);
}

}  // namespace

engine::Template CarouselSelectionScreenTemplate::Make(MainMenuScreens id) {
    const bool practice = id == MainMenuScreens::OfflineColorSelection;
    // The id and the flag are captured by value, since the build function runs after Make has
    // returned.
    return {std::string(NameOf(id)), [id, practice](engine::Node& root) {
                root.SetName(std::string(NameOf(id)));
                UiBuilder(root).Stretch();
                root.AddComponent<ScreenScript>().mainMenuScreen = id;
                MenuBackdrop::Build(root);
                auto& script = root.AddComponent<Script>();
                // No field is passed for the title, so the script gets no handle on it here and
                // the text chosen now stays.
                auto back = Parts::TopBar(root, practice ? "Practice" : "Online Game", nullptr);
                MenuButton::Bind(back, "back", script);
                BuildColourPanel(root, script);
                BuildTablePanel(root, script);
                BuildPracticeArea(root, script);
                BuildFriendsButtons(root, script);
            }};
}
