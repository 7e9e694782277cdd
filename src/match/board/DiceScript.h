#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "match/rules/DiceNumber.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class PlayerScript;

// The dice of one seat, on the "dice" node of the seat panel: shows, rolls and animates it and hands
// the result to the seat. A roll that arrives while its own animation runs is dropped. Lives as long as
// the seat panel.
class DiceScript : public engine::Behaviour {
public:
    static constexpr int kFaces = 6;
    static constexpr int kRollingFrames = 6;

    std::vector<engine::SpriteRef> diceAnimationSprites;  // rolling frames of the seat's colour
    std::vector<engine::SpriteRef> diceNumberSprites;     // the six faces, ONE first
    engine::Ref<engine::Image> dice;
    std::function<void(DiceNumber)> onDiceAnimationEnd;
    bool isDiceRollAvailable = false;
    bool isDiceAnimationRunning = false;
    engine::Ref<PlayerScript> playerScript;
    engine::Ref<engine::Node> DiceGlowEffect;

    void Init(PlayerScript& playerParentScript,
              std::function<void(DiceNumber)> diceAnimationFinishMethodCallBack,
              const std::string& colorName);
    void ToggleDice(bool isShowDice, bool canRollDice);
    bool IsDiceRollAvailable() const;
    void OnClickOnDice(bool isRollThroughScript, bool isRollForOpponent, DiceNumber diceNumberToGenerate);
    engine::SpriteRef GetDiceSprite(int index) const;

private:
    engine::Task WaitAndShowDiceAnimation(DiceNumber diceNumber);
};
