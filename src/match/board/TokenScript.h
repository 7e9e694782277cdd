#pragma once

#include <optional>

#include "core/records/RecordEnums.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vec2.h"
#include "engine/render/SpriteRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "match/rules/DiceNumber.h"

class PlayerScript;

// One token of a seat, on the token's node under the seat ("0".."3"). It walks its seat's path step by
// step, judges its landing (home, safe square, kills), walks back to its yard when killed and takes the
// server's corrections. Lives as long as its seat; its moves are tasks that end with it.
class TokenScript : public engine::Behaviour {
public:
    static constexpr int END_POS = 57;

    engine::Ref<engine::SpriteRenderer> tokenSprite;              // child "Token"
    engine::Ref<engine::SpriteRenderer> activeTokenEffectSprite;  // "Token/ActiveTokenEffect"
    engine::Vec2 animatorInitialPos, animatorInitialScale;        // of "Token" when set up
    bool canMoveThisToken = false;
    int currentPos = 0;       // relative position 0..57
    engine::Vec2 initialPos;  // world position of the yard spot
    engine::Ref<PlayerScript> parentPlayerScript;
    int tokenId = 0;
    bool _isTokenOnQuickModePath = false;
    std::optional<BoardColors> tokenColor_static;
    bool isMovingToken = false;        // a forward move runs
    bool isMovingTokenToHome = false;  // a walk back to the yard runs

    void Init(PlayerScript& tokenGroupScript, const engine::SpriteRef& sprite, int tokenIdToAssign,
              BoardColors tokenColor);

    int GetCurrentPos() const { return currentPos; }
    PlayerScript* GetParentScript() const { return parentPlayerScript.Get(); }
    bool IsActive() const { return canMoveThisToken; }
    bool IsTokenQuickModePath() const { return _isTokenOnQuickModePath; }
    void SetTokenOnQuickModePath(bool isTrue) { _isTokenOnQuickModePath = isTrue; }
    int GetGlobalPos() const;
    // Whether relative position pos is safe; a negative pos asks about the token's own position.
    bool IsOnStopPoint(int pos = -1) const;
    bool IsInHomeLane() const { return currentPos > 51; }
    // Drawn on its yard spot (a killed token of a timer game stays on its first square instead).
    bool IsAtYardSpot() const;
    void SetLayer(int layerIndex);
    int Getlayer() const;

    // The movable test for a dice result; sets canMoveThisToken and the highlight.
    bool CheckMovableToken(DiceNumber diceNumber);
    void ResetTurn() { ToggleMovableToken(false); }
    void ToggleMovableToken(bool isShow);
    void OnClickOnToken(bool isMoveThroughScript);
    void OnGotKilled();
    bool IsTokenMoving() const { return isMovingToken || isMovingTokenToHome; }
    // A position from the server: ignored while the token moves and when outside 0..57.
    void ValidatePos(int updatedPos);
    void SetPos(engine::Vec2 pos);
    void SetScale(float scale);
    void ResetScale() { SetScale(1); }
    void StopGame();
    void OnPlayerLeft();

private:
    void StartMoving();
    engine::Task WaitAndMoveTokenForwardSide(int stepsToMove);
    engine::Task WaitAndMoveTokenAtHome();
    void OnStopMoving();
    void GlideTo(engine::Vec2 pos, double seconds);
    void ScaleTo(float scale, double seconds, engine::Ease ease);

    int tokenSet_ = 0;  // the stored token set, "tokennumber"
    engine::TweenId moveTween_ = 0;
    engine::TweenId scaleTween_ = 0;
};
