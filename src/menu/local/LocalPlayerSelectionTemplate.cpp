/*
 * Builds the pass-and-play screen and connects it to its LocalPlayerSelectionScript. Make adds the
 * component first, then hands it to the Build functions, which put its references in place as they
 * create the nodes. Named buttons go through OnClickOnButton, while player counts and colour rings
 * call their own methods with an index. Several child names are part of the contract: the script
 * looks up FirstColor, SecondColor, tick, check, Player1 and Player2 by name, so a rename here
 * breaks it there. All three player panels are built active; the script's Start leaves one
 * showing.
 */
#include "menu/local/LocalPlayerSelectionTemplate.h"

#include <array>
#include <string>

#include "core/ui/MenuBackdrop.h"
#include "core/ui/ScreenScript.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiBuilder.h"
#include "menu/local/LocalPlayerSelectionScript.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::UiBuilder;
using Script = LocalPlayerSelectionScript;

constexpr Color kPanel = Color::FromHex(0x1b0940, 0.55f);
constexpr Color kGold = Color::FromHex(0xffd54f);
// The position is the colour number used by the rings, the tokens and the script's arithmetic, so
// the order must match BoardColors. The texts also end the token sprite paths and appear in the
// pairing titles.
constexpr std::array<const char*, 4> kColourNames = {"BLUE", "YELLOW", "GREEN", "RED"};
// Same order as kColourNames.
constexpr std::array<unsigned, 4> kColourRgb = {0x2f80ed, 0xf2c94c, 0x27ae60, 0xeb5757};
constexpr int kNameLimit = 14;

// A button that calls the screen's component, checked through a handle.
template <class F>
UiBuilder& Bind(UiBuilder& button, const std::string& event, Script& script, F call) {
    // A click that comes after the component is gone does nothing; call is copied in, since it
    // runs after Bind has returned.
    return button.OnClick(event, [self = engine::Ref<Script>(&script), call](const std::string& name) {
        if (self) call(*self.Get(), name);
    });
}

UiBuilder& BindEvent(UiBuilder& button, const std::string& event, Script& script) {
    return Bind(button, event, script, [](Script& s, const std::string& name) { s.OnClickOnButton(name); });
}

// The reference returned belongs to the component on the new child, not to the local builder, so
// callers may keep its address.
engine::InputField& NameField(engine::Node& parent, const std::string& name, engine::Vec2 size,
                              engine::Vec2 at) {
    auto box = UiBuilder::Child(parent, name).Size(size).At(at).Sprite("Panels/input_field");
    auto& field = box.GetNode().AddComponent<engine::InputField>();
    field.placeholder = "Enter name";
    field.characterLimit = kNameLimit;
    field.fontSize = 30;
    return field;
}

std::string Token(int colour) { return std::string("Tokens/Set0/") + kColourNames[colour]; }

void BuildTopBar(engine::Node& root, Script& script) {
    auto bar = UiBuilder::Child(root, "TopBar")
                   .Anchors({0, 1}, {1, 1})
                   .Pivot({0.5f, 1})
                   .Size({0, 128})
                   .Sprite("Panels/top_bar");
    auto back = UiBuilder::Child(bar, "Back").Size({80, 80}).At({-300, 0}).Sprite("Icons/back");
    BindEvent(back, "back", script);
    UiBuilder::Child(bar, "Header")
        .Size({480, 80})
        .Label("Pass & Play", 44, Color::White(), TextAlign::Center, true);
}

void BuildPlayerCount(engine::Node& root, Script& script) {
    auto area = UiBuilder::Child(root, "PlayerCount").Size({680, 150}).At({0, 410});
    UiBuilder::Child(area, "Title")
        .Size({680, 40})
        .At({0, 52})
        .Label("How many players?", 30, Color::White(), TextAlign::Center, true);
    // i is the index OnSelectPlayer expects and also the tick's place in playerCheckMark: the
    // button "3 Players" has i = 1 and passes 1, which the script turns into 3. Centres lie at
    // -224, 0 and 224, which leaves 18 between the buttons.
    for (int i = 0; i < 3; ++i) {
        const std::string caption = std::to_string(i + 2) + " Players";
        auto button = UiBuilder::Child(area, std::to_string(i + 2) + "Players")
                          .Size({206, 88})
                          .At({-224.0f + 224.0f * static_cast<float>(i), -20})
                          .Sprite("Buttons/purple");
        Bind(button, "players_" + std::to_string(i + 2), script,
             [i](Script& s, const std::string&) { s.OnSelectPlayer(i); });
        UiBuilder::Child(button, "Text")
            .Stretch(0, 8, 0, 0)
            .Label(caption, 30, Color::White(), TextAlign::Center, true);
        script.playerCheckMark.emplace_back(&UiBuilder::Child(button, "Tick")
                                                 .Size({44, 44})
                                                 .At({92, 36})
                                                 .Sprite("win")
                                                 .Active(false)
                                                 .GetNode());
    }
}

// One two-player pairing: a card that highlights when chosen, its toggle, and a token and a name field
// for each of its two colours.
void BuildPairing(engine::Node& panel, const char* name, const char* event, std::array<int, 2> colours,
                  float y, Script& script) {
    auto pairing = UiBuilder::Child(panel, name).Size({680, 300}).At({0, y}).Fill(kGold, 30);
    BindEvent(pairing, event, script);
    // The card catches taps for the pairing: its gold frame is switched off while it is not chosen.
    UiBuilder::Child(pairing, "Card").Stretch(6, 6, 6, 6).Fill(Color::FromHex(0x2a0f5c, 0.92f), 26);
    UiBuilder::Child(pairing, "Title")
        .Size({420, 44})
        .At({-100, 110})
        .Label(std::string(kColourNames[colours[0]]) + " vs " + kColourNames[colours[1]], 30, kGold,
               TextAlign::Left, true);
    // Both pairings start unselected; choosing one later swaps this sprite and switches the frame.
    UiBuilder::Child(pairing, "tick").Size({120, 64}).At({250, 110}).Sprite(script.unselectTwoColorSprite);
    for (int p = 0; p < 2; ++p) {
        const float rowY = 30.0f - 100.0f * static_cast<float>(p);
        UiBuilder::Child(pairing, "Token" + std::to_string(p + 1))
            .Size({72, 72})
            .At({-270, rowY})
            .Sprite(Token(colours[p]));
        // The field is not stored, since the script looks it up under this name in whichever
        // pairing is chosen.
        NameField(pairing, "Player" + std::to_string(p + 1), {500, 84}, {50, rowY});
    }
}

void BuildTwoPlayers(engine::Node& root, Script& script) {
    // From a centre of -20, the 680 units reach from 320 down to -360, between the count row,
    // which ends at 335, and PLAY, which starts at -425. The other two panels take the same place,
    // as one shows at a time.
    auto panel = UiBuilder::Child(root, "TwoPlayer").Size({700, 680}).At({0, -20});
    script.TwoPlayerObject = &panel.GetNode();
    // The first pairing plays blue against green, the second red against yellow: opposite corners.
    BuildPairing(panel, "FirstColor", "first", {0, 2}, 170, script);
    // The first colour of the pair is Player1's: 3 is RED, the colour SelectTwoPlayerSecondColor
    // records, as 0 is BLUE for the first pairing.
    BuildPairing(panel, "SecondColor", "second", {3, 1}, -170, script);
}

void BuildThreePlayers(engine::Node& root, Script& script) {
    auto panel = UiBuilder::Child(root, "ThreePlayer").Size({700, 680}).At({0, -20}).Fill(kPanel, 28);
    script.ThreePlayerObject = &panel.GetNode();
    // Pointers to the script's separate members let the loop below fill them by player index.
    std::array<engine::Ref<engine::InputField>*, 3> fields = {
        &script.three_player1Input, &script.three_player2Input, &script.three_player3Input};
    std::array<std::vector<engine::Ref<engine::Node>>*, 3> rings = {&script.set1Check, &script.set2Check,
                                                                    &script.set3Check};
    for (int p = 0; p < 3; ++p) {
        auto row = UiBuilder::Child(panel, "Player" + std::to_string(p + 1))
                       .Size({660, 200})
                       .At({0, 220.0f - 220.0f * p});
        *fields[p] = &NameField(row, "Name", {620, 80}, {0, 50});
        auto colours = UiBuilder::Child(row, "Colors").Size({620, 96}).At({0, -50});
        // Four rings for three players: the script keeps the players' colours distinct, so one
        // colour stays free.
        for (int c = 0; c < 4; ++c) {
            // The ring's name carries its colour number, which is how the screen finds the chosen one.
            auto ring = UiBuilder::Child(colours, "Ring" + std::to_string(c))
                            .Size({96, 96})
                            .At({-225.0f + 150.0f * static_cast<float>(c), 0})
                            .Fill(Color::FromHex(kColourRgb[c]), 48);
            Bind(ring, "color_" + std::to_string(p + 1) + "_" + std::to_string(c), script,
                 [p, c](Script& s, const std::string&) {
                     // p and c are captured by value, so every ring keeps its own player and
                     // colour.
                     if (p == 0) s.player1ChooseColor(c);
                     else if (p == 1) s.player2ChooseColor(c);
                     else s.player3ChooseColor(c);
                 });
            // The token and the check take no touches, so a tap on them is left to the ring.
            UiBuilder::Child(ring, "Token").Size({60, 60}).Sprite(Token(c)).GetImage().raycastTarget = false;
            // Hidden until SetRingStatus finds it by the name "check" and shows it on the chosen
            // ring.
            auto check =
                UiBuilder::Child(ring, "check").Size({44, 44}).At({34, 34}).Sprite("win").Active(false);
            check.GetImage().raycastTarget = false;
            rings[p]->emplace_back(&ring.GetNode());
        }
    }
}

void BuildFourPlayers(engine::Node& root, Script& script) {
    auto panel = UiBuilder::Child(root, "FourPlayer").Size({700, 680}).At({0, -20}).Fill(kPanel, 28);
    script.FourPlayerObject = &panel.GetNode();
    std::array<engine::Ref<engine::InputField>*, 4> fields = {
        &script.four_player1Input, &script.four_player2Input, &script.four_player3Input,
        &script.four_player4Input};
    // The colour follows the seat: player 1 gets colour 0, BLUE, which is what StoreNamesAndPlay
    // records for four players. Row centres run 240, 80, -80, -240.
    for (int p = 0; p < 4; ++p) {
        auto row = UiBuilder::Child(panel, "Player" + std::to_string(p + 1))
                       .Size({660, 140})
                       .At({0, 240.0f - 160.0f * p});
        UiBuilder::Child(row, "Disc").Size({100, 100}).At({-270, 0}).Fill(Color::FromHex(kColourRgb[p]), 50);
        UiBuilder::Child(row, "Token").Size({72, 72}).At({-270, 0}).Sprite(Token(p));
        *fields[p] = &NameField(row, "Name", {500, 84}, {60, 0});
    }
}

}  // namespace

engine::Template LocalPlayerSelectionTemplate::Make() {
    return {
        "LocalPlayerSelection", [](engine::Node& root) {
            root.SetName("LocalPlayerSelection");
            UiBuilder(root).Stretch();
            root.AddComponent<ScreenScript>().mainMenuScreen = MainMenuScreens::LocalPlayerSelection;
            MenuBackdrop::Build(root);
            auto& script = root.AddComponent<Script>();
            // Set before BuildTwoPlayers, which reads the unselected sprite for its toggles; the
            // script uses both when a pairing is chosen.
            script.selectTwoColorSprite = "Toggles/on";
            script.unselectTwoColorSprite = "Toggles/off";
            BuildTopBar(root, script);
            BuildPlayerCount(root, script);
            BuildTwoPlayers(root, script);
            BuildThreePlayers(root, script);
            BuildFourPlayers(root, script);
            auto play = UiBuilder::Child(root, "Play").Size({360, 110}).At({0, -480}).Sprite("Buttons/green");
            // Goes through OnClickOnButton, so PLAY respects the menu's button lock.
            BindEvent(play, "play", script);
            UiBuilder::Child(play, "Text")
                .Stretch(0, 8, 0, 0)
                .Label("PLAY", 44, Color::White(), TextAlign::Center, true);
        }};
}
