#include "match/snake/TokenScriptSnake.h"

#include <vector>

#include "core/sound/SoundManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Application.h"
#include "match/snake/SnakeLadderGameManager.h"
#include "match/snake/SnakeLadderJumps.h"

namespace {

constexpr const char* kNextStep = "MoveToken";

void PlaySnakeSound(Sounds sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

SnakeLadderGameManager* Board() { return SnakeLadderGameManager::instance; }

int LastPosition() { return Board() ? static_cast<int>(Board()->bordNumnersList.size()) - 1 : -1; }

}  // namespace

void TokenScriptSnake::Start() { isFirstMove = true; }

void TokenScriptSnake::MoveToken() {
    if (walking_) {
        App().Log().Info("snake and ladder: walk ignored, the token is walking");
        return;
    }
    if (LastPosition() < 0) return;
    walking_ = true;
    Step();
}

void TokenScriptSnake::Step() {
    if (!Board()) {
        EndWalk();
        return;
    }
    Pulse();
    if (isFirstMove) {
        --Board()->randomNum;
        isFirstMove = false;
    }
    MoveTo(tokenPos, kStepSeconds, &TokenScriptSnake::OnStepArrived);
}

void TokenScriptSnake::OnStepArrived() {
    PlaySnakeSound(Sounds::TokenMove);
    SnakeLadderGameManager* board = Board();
    // A walk that would leave the board ends on its last square.
    if (!board || board->randomNum <= 0 || tokenPos >= LastPosition()) {
        if (board) board->randomNum = 0;
        TokenMoveStop();
        return;
    }
    Invoke(kNextStep, kStepPauseSeconds, [this] { Step(); });
    ++tokenPos;
    --board->randomNum;
}

void TokenScriptSnake::TokenMoveStop() {
    const SnakeLadderJumps::Jump* jump = SnakeLadderJumps::From(tokenPos);
    if (!jump || jump->to > LastPosition()) {
        EndWalk();
        return;
    }
    PlaySnakeSound(jump->sound);
    MoveTo(jump->to, kJumpSeconds, &TokenScriptSnake::EndWalk);
    tokenPos = jump->to;
}

void TokenScriptSnake::MoveTo(int position, double seconds, void (TokenScriptSnake::*then)()) {
    const bool onBoard = position >= 0 && position <= LastPosition();
    const engine::Node* square = onBoard ? Board()->bordNumnersList[position].Get() : nullptr;
    if (!square) {
        EndWalk();
        return;
    }
    App()
        .Tweens()
        .LocalMove(GetNode(), square->LocalPosition(), seconds)
        .OnComplete([self = engine::Ref<TokenScriptSnake>(this), then] {
            if (self) (self.Get()->*then)();
        });
}

void TokenScriptSnake::Pulse() {
    engine::Node* body = picture.Get();
    if (!body) return;
    auto& tweens = App().Tweens();
    tweens.Kill(*body);
    body->SetLocalScale({1, 1});
    tweens.Scale(*body, {kPulseScale, kPulseScale}, kPulseSeconds)
        .OnComplete([node = engine::Ref<engine::Node>(body)] {
            if (node) node->SetLocalScale({1, 1});
        });
}
