#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"

// The one token of the snake-and-ladder board. A walk moves it square by square for the steps the die
// left (the first walk counts entering the first square as a step), then climbs or slides by the jump
// table; it never walks past the last square. A second walk asked for before the walk and its jump have
// ended is ignored. Lives as long as its scene; its tweens and timed calls end with it.
class TokenScriptSnake : public engine::Behaviour {
public:
    static constexpr float kPulseScale = 1.3f;
    static constexpr double kPulseSeconds = 0.2;
    static constexpr double kStepSeconds = 0.1;       // one square
    static constexpr double kStepPauseSeconds = 0.1;  // between squares
    static constexpr double kJumpSeconds = 1.0;

    std::string userId;  // not used
    int tokenPos = 0;    // the position the token stands on
    bool isFirstMove = false;
    engine::Ref<engine::Node> picture;  // the part that pulses on each step

    void Start() override;

    // Walks the rolled steps; ignored while a walk or its jump runs.
    void MoveToken();
    // The end of a walk: the jump from the square reached, if any.
    void TokenMoveStop();
    bool IsWalking() const { return walking_; }

private:
    void Step();
    void OnStepArrived();
    void Pulse();
    void MoveTo(int position, double seconds, void (TokenScriptSnake::*then)());
    void EndWalk() { walking_ = false; }

    bool walking_ = false;
};
