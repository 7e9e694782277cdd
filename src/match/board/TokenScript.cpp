/*
 * Moves one token along its seat's path and settles what its landing means. A click or a replayed
 * server move enters at OnClickOnToken, which starts a coroutine that steps through the way
 * points, raises currentPos and then hands the landing to OnStopMoving. That ends the seat's turn
 * and sends killed tokens on their own walk back. The two moving flags tie this together: they
 * refuse a second start, hold off server corrections and, when StopGame clears them, tell the
 * running coroutines to wind down. Position p is drawn at path element p - 1, and 0 is the yard.
 */
#include "match/board/TokenScript.h"

#include <algorithm>

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "match/ai/AIManager.h"
#include "match/board/BoardLinks.h"
#include "match/board/BoardSound.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/rules/BoardGeometry.h"
#include "match/rules/MoveRules.h"

using rules::BoardGeometry;
using rules::MoveRules;

namespace {

// Timings of the moves, in seconds.
constexpr double kClassicGlide = 0.22, kClassicPulse = 0.14, kClassicSettle = 0.08;
constexpr double kQuickGlide = 0.14;
constexpr double kLandingWait = 0.1;
constexpr double kWalkBackWait = 0.03;
constexpr float kFarOffBoard = 1000;

// A token without a colour leaves a yellow trail.
engine::Color TrailColor(std::optional<BoardColors> colour) {
    switch (colour.value_or(BoardColors::YELLOW)) {
        case BoardColors::BLUE: return engine::Color::FromHex(0x28AFFF);
        case BoardColors::YELLOW: return engine::Color::FromHex(0xFFF112);
        case BoardColors::GREEN: return engine::Color::FromHex(0x8ABD45);
        case BoardColors::RED: return engine::Color::FromHex(0xEB3238);
    }
    return engine::Color::White();
}

}  // namespace

// The node must already stand on its yard spot, because its position here becomes initialPos, the
// place later walks home and the yard test refer to. The sprites are looked up before SetLayer and
// ToggleMovableToken, which work on them.
void TokenScript::Init(PlayerScript& tokenGroupScript, const engine::SpriteRef& sprite, int tokenIdToAssign,
                       BoardColors tokenColor) {
    tokenColor_static = tokenColor;
    parentPlayerScript = &tokenGroupScript;
    tokenId = tokenIdToAssign;
    tokenSet_ = App().Prefs().GetInt("tokennumber", 0);
    if (engine::Node* token = GetNode().Find("Token")) {
        tokenSprite = token->GetComponent<engine::SpriteRenderer>();
        animatorInitialPos = token->LocalPosition();
        animatorInitialScale = token->LocalScale();
        if (engine::Node* effect = token->Find("ActiveTokenEffect"))
            activeTokenEffectSprite = effect->GetComponent<engine::SpriteRenderer>();
    }
    if (tokenSprite) tokenSprite->sprite = sprite;
    initialPos = GetNode().Position();
    SetLayer(GameConstant::TOKEN_DEFAULT_LAYER_INDEX);
    ToggleMovableToken(false);
}

// Relative positions of different seats can't be compared, so the seat's globalValue shifts this
// one into the numbering all seats share. Kills are looked up by this value.
int TokenScript::GetGlobalPos() const {
    const PlayerScript* seat = parentPlayerScript.Get();
    return BoardGeometry::GlobalPosition(currentPos, seat ? seat->globalValue : 0);
}

bool TokenScript::IsOnStopPoint(int pos) const { return BoardGeometry::IsSafe(pos < 0 ? currentPos : pos); }

// Compares squared distance, so the tolerance is 0.00001 units. It tests the drawn place, not
// currentPos: a token at 0 that is still gliding home is not yet at its yard spot.
bool TokenScript::IsAtYardSpot() const {
    const engine::Vec2 d = GetNode().Position() - initialPos;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

void TokenScript::SetLayer(int layerIndex) {
    if (!tokenSprite) return;
    tokenSprite->sortingOrder = layerIndex;
    if (!activeTokenEffectSprite) return;
    // The gem set draws its highlight's sparkle over the token; the others draw the ring beneath it.
    if (tokenSet_ == 2) {
        if (engine::Node* sparkle = activeTokenEffectSprite->GetNode().GetChild(0))
            if (auto* sr = sparkle->GetComponent<engine::SpriteRenderer>()) sr->sortingOrder = layerIndex + 1;
    } else {
        activeTokenEffectSprite->sortingOrder = layerIndex - 1;
    }
}

int TokenScript::Getlayer() const { return tokenSprite ? tokenSprite->sortingOrder : 0; }

// The result is also stored through ToggleMovableToken, so a later click is judged by the last
// dice result tested here.
bool TokenScript::CheckMovableToken(DiceNumber diceNumber) {
    const PlayerScript* seat = parentPlayerScript.Get();
    const bool quickSix = seat && seat->isQick && _isTokenOnQuickModePath;
    const bool movable = MoveRules::IsMovable(currentPos, diceNumber, IsAtYardSpot(), quickSix);
    ToggleMovableToken(movable);
    return movable;
}

// Showing the highlight also brings the token back to full scale; hiding it leaves the scale as it
// is.
void TokenScript::ToggleMovableToken(bool isShow) {
    canMoveThisToken = isShow;
    if (activeTokenEffectSprite) activeTokenEffectSprite->GetNode().SetActive(isShow);
    if (isShow) ResetScale();
}

void TokenScript::OnClickOnToken(bool isMoveThroughScript) {
    PlayerScript* seat = parentPlayerScript.Get();
    if (!seat) return;
    // A player's click needs a movable token on a seat played on this device. A scripted move
    // skips both tests, so its caller must have chosen a valid token.
    if (!isMoveThroughScript && !(canMoveThisToken && seat->IsMe())) return;
    StartMoving();
    seat->ToggleMovableToken(false);
    InGameManager* manager = InGameManager::instance;
    // Replays of a remote player's move stop here because IsMe is false for that seat, so they are
    // not sent back to the server.
    if (manager && !manager->IsOfflineMode() && seat->IsMe())
        BoardLinks::Current().MatchClientSendTokenMoveEvent(tokenId);
}

void TokenScript::StartMoving() {
    if (isMovingToken) return;
    PlayerScript& seat = *parentPlayerScript;
    // The stats are taken before the coroutine starts, while currentPos is still the position the
    // choice was made from.
    if (seat.IsMe() && AIManager::instance) {
        const MovableTokensData stats = AIManager::instance->GetTokenStats(seat, seat.diceResult);
        AIManager::instance->LearnPlayerAction(stats, *this);
    }
    // The step count is fixed here from seat.diceResult, so the result must be set before the
    // token is clicked, as the seat's OnTokenMoveEventFound does.
    StartCoroutine(WaitAndMoveTokenForwardSide(MoveRules::StepsToMove(currentPos, seat.diceResult)));
}

engine::Task TokenScript::WaitAndMoveTokenForwardSide(int stepsToMove) {
    BoardLinks::Current().SetTokenMoving(true);
    GameConstant::POS_VALIDATE_DELAY = 0.9f;
    PlayerScript& seat = *parentPlayerScript;
    const bool quickSeat = seat.isQick;
    isMovingToken = true;
    // The path is chosen once for the whole move and held by reference, so the seat's way point
    // lists must not be replaced while a token walks.
    const auto& path = quickSeat && currentPos == BoardGeometry::kLastRingPos + 1 && _isTokenOnQuickModePath
                           ? seat.GetQickModeWayPoints()
                           : seat.GetWayPoint();
    for (int step = 0; step < stepsToMove; ++step) {
        co_await engine::EndOfFrame{};
        // After StopGame the remaining steps pass without moving the token, one frame each.
        if (!isMovingToken) continue;
        const int element = MoveRules::NextStepElement(currentPos, quickSeat, _isTokenOnQuickModePath);
        // With no square for this step, the step is used up and the token stays. A quick seat
        // still re-reads its gate, so a kill reported meanwhile counts from the next step.
        if (element < 0 || element >= static_cast<int>(path.size())) {
            if (quickSeat) _isTokenOnQuickModePath = seat.IsStillOnQuickModePath();
            continue;
        }
        const WayPoint& target = path[element];
        if (auto* dot = target.splash_dot.Get()) {
            dot->GetNode().SetActive(true);
            dot->color = TrailColor(tokenColor_static);
        }
        PlayBoardSound(Sounds::TokenMove);
        if (quickSeat) {
            GlideTo(target.pos, kQuickGlide);
            ScaleTo(0.9f, kQuickGlide, engine::Ease::OutQuad);
            co_await engine::WaitForSeconds{kQuickGlide};
            // Elements count from 0 and positions from 1: reaching element 4 makes the position 5.
            // It is set after the wait, so currentPos names the old square during the glide.
            currentPos = element + 1;
            _isTokenOnQuickModePath = seat.IsStillOnQuickModePath();
        } else {
            GlideTo(target.pos, kClassicGlide);
            ScaleTo(1.5f, kClassicPulse, engine::Ease::OutQuad);
            co_await engine::WaitForSeconds{kClassicPulse};
            ScaleTo(1.1f, kClassicSettle, engine::Ease::OutQuad);
            co_await engine::WaitForSeconds{kClassicSettle};
            // This last settle is not awaited. The next step's ScaleTo replaces it, and after the
            // final step kLandingWait (0.1 s) outlasts its 0.08 s.
            ScaleTo(0.9f, kClassicSettle, engine::Ease::OutQuad);
            currentPos = element + 1;
        }
    }
    // A stopped move ends without judging the landing, so it completes no turn and kills nothing.
    if (!isMovingToken) {
        co_await engine::EndOfFrame{};
        isMovingToken = false;
        co_return;
    }
    if (currentPos >= 1 && currentPos <= static_cast<int>(seat.GetWayPoint().size()))
        SetLayer(seat.GetWayPoint()[currentPos - 1].layer);
    co_await engine::WaitForSeconds{kLandingWait};
    // The flag is cleared after the landing, so code reached through OnTurnCompleted still sees
    // this token as moving.
    OnStopMoving();
    isMovingToken = false;
}

// Each way through calls OnTurnCompleted once, with flags for a kill and for a token reaching
// home. A new landing case must do the same or the seat's turn would not end.
void TokenScript::OnStopMoving() {
    PlayerScript& seat = *parentPlayerScript;
    switch (MoveRules::JudgeLanding(currentPos)) {
        case rules::Landing::Home:
            seat.OnTurnCompleted(false, true, false);
            PlayBoardSound(Sounds::TokenPass);
            if (InGameManager::instance) InGameManager::instance->ShowTokenWinAnimation();
            return;
        case rules::Landing::HomeColumn: seat.OnTurnCompleted(false, false, false); return;
        case rules::Landing::Safe:
            PlayBoardSound(Sounds::TokenSafeArea);
            seat.OnTurnCompleted(false, false, false);
            return;
        case rules::Landing::Contested: break;
    }
    // Tokens of the same seat on the square are left out; they are never killed.
    std::vector<TokenScript*> foreign;
    if (InGameManager::instance)
        for (TokenScript* t : InGameManager::instance->GetTokensAtPos(GetGlobalPos()))
            if (t->parentPlayerScript.Get() != &seat) foreign.push_back(t);
    // The rule answers with a range in foreign: first 0 and count 1 would take just the first
    // token found.
    const rules::Kills kills = MoveRules::KillsAmong(static_cast<int>(foreign.size()));
    if (kills.count == 0) {
        seat.OnTurnCompleted(false, false, false);
        return;
    }
    // The victims are held as Refs because OnTurnCompleted runs before they are sent home; the
    // null test below skips one that is gone by then.
    std::vector<engine::Ref<TokenScript>> victims(foreign.begin() + kills.first,
                                                  foreign.begin() + kills.first + kills.count);
    seat.OnTurnCompleted(true, false, false);
    for (auto& victim : victims)
        if (victim) victim->OnGotKilled();
}

void TokenScript::OnGotKilled() {
    // A token already walking back keeps its one walk; a second would fight over currentPos and
    // the glide.
    if (isMovingTokenToHome) return;
    StartCoroutine(WaitAndMoveTokenAtHome());
}

engine::Task TokenScript::WaitAndMoveTokenAtHome() {
    isMovingTokenToHome = true;
    PlayBoardSound(Sounds::TokenKill);
    PlayerScript& seat = *parentPlayerScript;
    const auto& path = seat.GetWayPoint();
    // From position 5 this runs i = 4 to 0, five rounds of 0.03 s. The first glide aims at the
    // token's own square, and currentPos stays one below the square drawn, reaching 0 at the first
    // square.
    for (int i = std::min(currentPos, static_cast<int>(path.size())) - 1; i >= 0; --i) {
        if (!isMovingTokenToHome) continue;
        currentPos = i;
        GlideTo(path[i].pos, GameConstant::TOKEN_BACKWARD_SPEED);
        co_await engine::WaitForSeconds{kWalkBackWait};
    }
    if (!isMovingTokenToHome) {
        co_await engine::EndOfFrame{};
        co_return;
    }
    SetLayer(GameConstant::TOKEN_DEFAULT_LAYER_INDEX);
    currentPos = 0;
    if (!BoardLinks::Current().IsTimerGame()) GlideTo(initialPos, GameConstant::TOKEN_BACKWARD_SPEED);
    // Waits out the last glide before the flag falls, since SetPos and ValidatePos may move the
    // token again from then on.
    co_await engine::WaitForSeconds{GameConstant::TOKEN_BACKWARD_SPEED};
    ResetScale();
    isMovingTokenToHome = false;
}

void TokenScript::ValidatePos(int updatedPos) {
    // A correction that arrives during a move is dropped, not queued, because the coroutine is
    // still writing currentPos.
    if (IsTokenMoving() || updatedPos == currentPos) return;
    if (updatedPos < 0 || updatedPos > END_POS) {
        App().Log().Error("token position " + std::to_string(updatedPos) + " from the server ignored");
        return;
    }
    currentPos = updatedPos;
    const auto& path = parentPlayerScript->GetWayPoint();
    if (currentPos > static_cast<int>(path.size())) return;
    // A re-layout glide still running would carry the token off its new square (off its yard spot,
    // where a token at 0 would count as movable with any number).
    App().Tweens().Kill(moveTween_);
    if (currentPos == 0) {
        GetNode().SetPosition(initialPos);
        ResetScale();
        return;
    }
    // The token jumps without a glide: a correction to 5 puts it at element 4 and takes that
    // square's layer.
    GetNode().SetPosition(path[currentPos - 1].pos);
    SetLayer(path[currentPos - 1].layer);
}

void TokenScript::SetPos(engine::Vec2 pos) {
    // A re-layout shares moveTween_ with the walk back, so letting it through would cut the walk's
    // glide short.
    if (isMovingTokenToHome) return;
    GlideTo(pos, GameConstant::TOKEN_SCALE_SPEED);
}

void TokenScript::SetScale(float scale) {
    ScaleTo(scale, GameConstant::TOKEN_SCALE_SPEED, engine::Ease::OutBack);
}

// Clears the flags without ending the coroutines, which notice at their next check and leave
// currentPos where the walk had got to.
void TokenScript::StopGame() {
    isMovingToken = false;
    isMovingTokenToHome = false;
}

void TokenScript::OnPlayerLeft() {
    // The glide is ended first, or it would pull the token back onto the board.
    App().Tweens().Kill(moveTween_);
    GetNode().SetPosition({kFarOffBoard, kFarOffBoard});
    currentPos = 0;
}

// One tween id per token means a new glide replaces the running one and starts from wherever the
// token is now.
void TokenScript::GlideTo(engine::Vec2 pos, double seconds) {
    App().Tweens().Kill(moveTween_);
    moveTween_ = App().Tweens().Move(GetNode(), pos, seconds).SetEase(engine::Ease::Linear).Id();
}

// Scaling has its own id, so it runs alongside a glide without ending it.
void TokenScript::ScaleTo(float scale, double seconds, engine::Ease ease) {
    App().Tweens().Kill(scaleTween_);
    scaleTween_ = App().Tweens().Scale(GetNode(), {scale, scale}, seconds).SetEase(ease).Id();
}
