/*
 * Runs the local game's set-up, from the choice of a player count to the hand-over of names and
 * colour. Start picks two players, and each later choice of a count shows one panel and puts its
 * default names back. matchDetails points into GlobalGameManager, so the count and the two-player
 * colour land in the shared record at once; the names, and the colour for three or four players,
 * are written by StoreNamesAndPlay. Two flags, isSelectPlayer and isSelectColor, tell a tap from a
 * call made by the code itself, so that set-up calls stay silent.
 */
#include "menu/local/LocalPlayerSelectionScript.h"

#include <array>

#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"

namespace {

constexpr int kColours = 4;

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

void SetName(const engine::Ref<engine::InputField>& field, const std::string& name) {
    if (field) field->SetText(name);
}

// A field left empty (or blank) names its seat as the screen first did, so no nameplate is blank.
std::string NameIn(const engine::Ref<engine::InputField>& field, int seat) {
    const std::string name = field ? field->GetText() : "";
    // Only spaces and tabs count as blank, and a name that passes is returned untrimmed: " Ann"
    // keeps its leading space.
    if (name.find_first_not_of(" \t") != std::string::npos) return name;
    return "Player " + std::to_string(seat + 1);
}

engine::InputField* NameField(engine::Node* pairing, const char* name) {
    engine::Node* node = pairing ? pairing->Find(name) : nullptr;
    return node ? node->GetComponent<engine::InputField>() : nullptr;
}

}  // namespace

void LocalPlayerSelectionScript::Start() {
    // Set before OnSelectPlayer, which writes through this pointer; GlobalGameManager must already
    // exist.
    matchDetails = &GlobalGameManager::instance->GetMatchDetails();
    isSelectPlayer = false;
    isSelectColor = false;
    for (const auto& tick : playerCheckMark)
        if (tick) tick->SetActive(false);
    OnSelectPlayer(0);
}

void LocalPlayerSelectionScript::OnClickOnButton(const std::string& eventName) {
    PlayClick();
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return;
    if (menu->ISButtonLock()) {
        App().Log().Info("Button is lock");
        return;
    }
    // Taken before the event is handled, so that a further tap while the lock is held stops at the
    // check above. Player counts and colour rings call their own methods and do not consult the
    // lock.
    menu->ToggleButtonLock(true);
    if (eventName == "play") {
        StoreNamesAndPlay();
    } else if (eventName == "back") {
        menu->ShowScreen(MainMenuScreens::LudoMenu);
    } else if (eventName == "first") {
        isSelectColor = true;
        SelectTwoPlayerFirstColor();
    } else if (eventName == "second") {
        isSelectColor = true;
        SelectTwoPlayerSecondColor();
    } else {
        App().Log().Info("UnHandlled Event found in MainHandller = " + eventName);
    }
}

void LocalPlayerSelectionScript::OnSelectPlayer(int playerCount) {
    if (isSelectPlayer) PlayClick();
    for (const auto& tick : playerCheckMark)
        if (tick) tick->SetActive(false);
    if (playerCount >= 0 && playerCount < static_cast<int>(playerCheckMark.size()) &&
        playerCheckMark[playerCount])
        playerCheckMark[playerCount]->SetActive(true);
    // playerCount is the index of the choice here, 0 to 2, and becomes 2 to 4 players;
    // ShowColorSelectionByPlayer takes the real number under the same parameter name.
    const int players = playerCount + 2;
    matchDetails->numberOfPlayers = players;
    ShowColorSelectionByPlayer(players);
    isSelectPlayer = true;
    if (players == 2) {
        isSelectColor = false;
        SelectTwoPlayerFirstColor();
    } else if (players == 3) {
        // Each colour call sets isSelectColor again, so it is cleared before every one to keep the
        // defaults silent. All three calls give the same result, colours 0, 1 and 2, and the flag
        // stays set afterwards, so the next ring tap clicks.
        isSelectColor = false;
        player1ChooseColor(0);
        isSelectColor = false;
        player2ChooseColor(1);
        isSelectColor = false;
        player3ChooseColor(2);
        SetName(three_player1Input, "Player 1");
        SetName(three_player2Input, "Player 2");
        SetName(three_player3Input, "Player 3");
    } else if (players == 4) {
        SetName(four_player1Input, "Player 1");
        SetName(four_player2Input, "Player 2");
        SetName(four_player3Input, "Player 3");
        SetName(four_player4Input, "Player 4");
    }
}

void LocalPlayerSelectionScript::ShowColorSelectionByPlayer(int playerCount) {
    if (TwoPlayerObject) TwoPlayerObject->SetActive(playerCount == 2);
    if (ThreePlayerObject) ThreePlayerObject->SetActive(playerCount == 3);
    if (FourPlayerObject) FourPlayerObject->SetActive(playerCount == 4);
}

void LocalPlayerSelectionScript::SelectTwoPlayerFirstColor() {
    SelectTwoPlayerPairing("FirstColor", "SecondColor", BoardColors::BLUE);
    isSelectTwoPlayerFirst = true;
}

void LocalPlayerSelectionScript::SelectTwoPlayerSecondColor() {
    SelectTwoPlayerPairing("SecondColor", "FirstColor", BoardColors::RED);
    isSelectTwoPlayerFirst = false;
}

// Points the two name inputs at the chosen pairing's own fields, so StoreNamesAndPlay reads the
// right ones; names typed earlier in that pairing go back to the defaults. If a field is missing,
// its input becomes null, SetName skips it and NameIn later supplies the default name.
void LocalPlayerSelectionScript::SelectTwoPlayerPairing(const char* chosen, const char* other,
                                                        BoardColors colour) {
    if (isSelectColor) PlayClick();
    engine::Node* panel = TwoPlayerObject.Get();
    engine::Node* chosenNode = panel ? panel->Find(chosen) : nullptr;
    engine::Node* otherNode = panel ? panel->Find(other) : nullptr;
    auto mark = [](engine::Node* pairing, const engine::SpriteRef& tickSprite, bool selected) {
        if (!pairing) return;
        if (engine::Node* tick = pairing->Find("tick"))
            if (auto* image = tick->GetComponent<engine::Image>()) image->SetSprite(tickSprite);
        if (auto* image = pairing->GetComponent<engine::Image>()) image->SetEnabled(selected);
    };
    mark(chosenNode, selectTwoColorSprite, true);
    mark(otherNode, unselectTwoColorSprite, false);
    two_player1Input = NameField(chosenNode, "Player1");
    two_player2Input = NameField(chosenNode, "Player2");
    SetName(two_player1Input, "Player 1");
    SetName(two_player2Input, "Player 2");
    matchDetails->userChoosenColor = colour;
    GlobalGameManager::instance->playersName.clear();
    isSelectColor = false;
}

void LocalPlayerSelectionScript::player1ChooseColor(int player1SelectedColor) {
    ChooseThreePlayerColor(0, player1SelectedColor);
}

void LocalPlayerSelectionScript::player2ChooseColor(int player2SelectedColor) {
    ChooseThreePlayerColor(1, player2SelectedColor);
}

void LocalPlayerSelectionScript::player3ChooseColor(int player3SelectedColor) {
    ChooseThreePlayerColor(2, player3SelectedColor);
}

void LocalPlayerSelectionScript::ChooseThreePlayerColor(int picker, int colour) {
    if (isSelectColor) PlayClick();
    isSelectColor = true;
    const std::array<std::vector<engine::Ref<engine::Node>>*, 3> rings = {&set1Check, &set2Check, &set3Check};
    // A colour the board does not know changes nobody's colour; only the picker's rings answer it.
    if (colour < 0 || colour >= kColours) {
        // For a colour such as 7 no ring name matches, so the picker's checks all go out.
        SetRingStatus(*rings[picker], colour);
        return;
    }
    // Players 1 to 3 hold consecutive colours in player order, counted from the picker's choice.
    std::array<int*, 3> colours = {&player1Color, &player2Color, &player3Color};
    // Adding kColours keeps the sum from going below zero, where % would give a negative colour.
    // Example: player 2 (picker 1) takes 0; player 1 gets (0 + 0 - 1 + 4) % 4 = 3, player 2 gets 0
    // and player 3 gets 1.
    for (int player = 0; player < 3; ++player)
        *colours[player] = (colour + player - picker + kColours) % kColours;
    MarkRings();
}

void LocalPlayerSelectionScript::MarkRings() {
    SetRingStatus(set1Check, player1Color);
    SetRingStatus(set2Check, player2Color);
    SetRingStatus(set3Check, player3Color);
}

void LocalPlayerSelectionScript::SetRingStatus(const std::vector<engine::Ref<engine::Node>>& colorList,
                                               int selectedColor) {
    const std::string number = std::to_string(selectedColor);
    // The number is looked for anywhere in the name, so 2 finds "Ring2"; this holds while colours
    // are single digits, as "Ring12" would answer to 1 and 2 as well.
    for (const auto& ring : colorList) {
        if (!ring) continue;
        if (engine::Node* check = ring->Find("check"))
            check->SetActive(ring->Name().find(number) != std::string::npos);
    }
}

void LocalPlayerSelectionScript::StoreNamesAndPlay() {
    GlobalGameManager& game = *GlobalGameManager::instance;
    std::vector<std::string>& names = game.playersName;
    names.clear();
    switch (matchDetails->numberOfPlayers) {
        // The colour was already recorded when the pairing was chosen.
        case 2: names = {NameIn(two_player1Input, 0), NameIn(two_player2Input, 1)}; break;
        case 3:
            names = {NameIn(three_player1Input, 0), NameIn(three_player2Input, 1),
                     NameIn(three_player3Input, 2)};
            matchDetails->userChoosenColor = static_cast<BoardColors>(player1Color);
            break;
        default:
            names = {NameIn(four_player1Input, 0), NameIn(four_player2Input, 1), NameIn(four_player3Input, 2),
                     NameIn(four_player4Input, 3)};
            // Written every time, because an earlier two-player choice may have left RED in the
            // shared record.
            matchDetails->userChoosenColor = BoardColors::BLUE;
    }
    game.SetMatchDetails(*matchDetails);
    MainMenuController::instance->LoadInGameScene();
}
