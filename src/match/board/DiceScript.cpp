/*
 * Runs one seat's dice from the click to the reported number. Init binds the seat, the sprites and
 * the finish callback; OnClickOnDice decides whether a roll may start and which number it gives;
 * the coroutine then plays the frames, shows the face and calls back. The number is fixed before
 * the animation starts, so the frames are only for show.
 */
#include "match/board/DiceScript.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/board/BoardLinks.h"
#include "match/board/BoardSound.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"

void DiceScript::Init(PlayerScript& playerParentScript,
                      std::function<void(DiceNumber)> diceAnimationFinishMethodCallBack,
                      const std::string& colorName) {
    playerScript = &playerParentScript;
    onDiceAnimationEnd = std::move(diceAnimationFinishMethodCallBack);
    dice = GetComponent<engine::Image>();
    DiceGlowEffect = GetNode().Find("DiceGlowEffect");
    // The ONE passed here is never used: with isRollForOpponent false, OnClickOnDice replaces it
    // with the seat's own number.
    if (auto* button = GetComponent<engine::Button>())
        button->AddListener([this] { OnClickOnDice(false, false, DiceNumber::ONE); });
    diceNumberSprites.clear();
    for (int face = 1; face <= kFaces; ++face)
        diceNumberSprites.emplace_back("Dices/WhiteDice/face" + std::to_string(face));
    diceAnimationSprites.clear();
    for (int frame = 0; frame < kRollingFrames; ++frame)
        diceAnimationSprites.emplace_back("Dices/" + colorName + "DiceAnimation/frame" +
                                          std::to_string(frame));
    if (dice && !diceNumberSprites.empty()) dice->SetSprite(diceNumberSprites.front());
}

void DiceScript::ToggleDice(bool isShowDice, bool canRollDice) {
    if (DiceGlowEffect) DiceGlowEffect->SetActive(canRollDice);
    if (dice) dice->SetEnabled(isShowDice);
    isDiceRollAvailable = canRollDice;
}

// A hidden dice can't be rolled, even while the flag is still set.
bool DiceScript::IsDiceRollAvailable() const { return dice && dice->Enabled() && isDiceRollAvailable; }

void DiceScript::OnClickOnDice(bool isRollThroughScript, bool isRollForOpponent,
                               DiceNumber diceNumberToGenerate) {
    BoardLinks::Current().InGameToggleDiceGlowEffect(false);
    if (DiceGlowEffect) DiceGlowEffect->SetActive(false);
    PlayerScript* seat = playerScript.Get();
    if (!seat) return;
    DiceNumber result = diceNumberToGenerate;
    if (!isRollForOpponent) {
        // The local player's seat rolls on a click while a roll is open, or by script. Another
        // seat rolls by script only, so clicking its dice does nothing.
        const bool goesOn = seat->IsMe() ? (isRollThroughScript || isDiceRollAvailable) : isRollThroughScript;
        if (!goesOn) return;
        result = seat->GetDiceNumber();
    }
    isDiceRollAvailable = false;
    if (!isDiceAnimationRunning) {
        PlayBoardSound(Sounds::Dice);
        StartCoroutine(WaitAndShowDiceAnimation(result));
    }
    ToggleDice(true, false);
}

// The index counts from 0, so 0 is face1 and 5 is face6; anything outside gives an empty sprite.
engine::SpriteRef DiceScript::GetDiceSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(diceNumberSprites.size())) return {};
    return diceNumberSprites[index];
}

engine::Task DiceScript::WaitAndShowDiceAnimation(DiceNumber diceNumber) {
    isDiceAnimationRunning = true;
    InGameManager* manager = InGameManager::instance;
    PlayerScript* seat = playerScript.Get();
    // Only the local player's own roll in an online mode is sent, and it goes out before the first
    // frame.
    if (manager && !manager->IsOfflineMode() && seat && seat == manager->GetMyPlayerObject())
        BoardLinks::Current().MatchClientSendDiceRequest(rules::Steps(diceNumber));
    for (const auto& frame : diceAnimationSprites) {
        // Skipping a frame also skips its wait, so a dice that is hidden goes straight to the
        // result and the turn isn't held up.
        if (!dice || !dice->Enabled() || !GetNode().ActiveInHierarchy()) continue;
        dice->SetSprite(frame);
        co_await engine::WaitForSeconds{GameConstant::DICE_ANIMATION_DELAY};
    }
    if (dice) dice->SetSprite(GetDiceSprite(static_cast<int>(diceNumber)));
    // The running flag is cleared after the callback, so a roll asked for directly inside the
    // callback starts no second animation.
    if (onDiceAnimationEnd) onDiceAnimationEnd(diceNumber);
    isDiceAnimationRunning = false;
    co_await engine::EndOfFrame{};
}
