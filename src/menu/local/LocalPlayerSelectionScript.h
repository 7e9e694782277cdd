#pragma once

#include <string>
#include <vector>

#include "core/records/MatchDetails.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

namespace engine {
class InputField;
}

// The pass-and-play set-up screen (LocalPlayerSelection): two, three or four people on one phone pick
// their colours (two: one of two fixed pairings; three: three consecutive colours; four: all) and type
// their names. "play" hands the names and the stored match record to the board. Nothing is stored
// before "play". Lives as long as its screen.
class LocalPlayerSelectionScript : public engine::Behaviour {
public:
    // Template references.
    std::vector<engine::Ref<engine::Node>> playerCheckMark;  // tick i: i + 2 players
    MatchDetails* matchDetails = nullptr;                    // GlobalGameManager's own record
    engine::SpriteRef selectTwoColorSprite, unselectTwoColorSprite;
    engine::Ref<engine::Node> TwoPlayerObject, ThreePlayerObject, FourPlayerObject;
    bool isSelectTwoPlayerFirst = false;
    engine::Ref<engine::InputField> two_player1Input, two_player2Input;  // of the chosen pairing
    engine::Ref<engine::InputField> three_player1Input, three_player2Input, three_player3Input;
    engine::Ref<engine::InputField> four_player1Input, four_player2Input, four_player3Input,
        four_player4Input;
    // Colour rings of players 1 to 3 in the three-player panel; each ring's name holds its colour number.
    std::vector<engine::Ref<engine::Node>> set1Check, set2Check, set3Check;
    bool isSelectPlayer = false;  // the next player-count choice is a tap (it clicks)
    bool isSelectColor = false;   // the next colour choice is a tap (it clicks)
    int player1Color = 0, player2Color = 1, player3Color = 2;  // BoardColors values

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void OnSelectPlayer(int playerCount);
    void ShowColorSelectionByPlayer(int playerCount);
    void SelectTwoPlayerFirstColor();
    void SelectTwoPlayerSecondColor();
    void player1ChooseColor(int player1SelectedColor);
    void player2ChooseColor(int player2SelectedColor);
    void player3ChooseColor(int player3SelectedColor);
    static void SetRingStatus(const std::vector<engine::Ref<engine::Node>>& colorList, int selectedColor);

private:
    // Takes the pairing child ("FirstColor" or "SecondColor") as the chosen one.
    void SelectTwoPlayerPairing(const char* chosen, const char* other, BoardColors colour);
    // Colours of players 1 to 3 when `picker` (0..2) takes `colour`; the others follow in order.
    void ChooseThreePlayerColor(int picker, int colour);
    void MarkRings();
    void StoreNamesAndPlay();
};
