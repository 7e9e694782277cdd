#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TokenScriptSnake;

// The snake-and-ladder board's read-outs and its way out: the die shows the last roll (dimmed once
// walked) and a line names the token's square; the back button and the back key return to the menu, which
// then skips its splash. Leaving waits for the end of the frame, so nothing else that handles this frame's
// key or tap meets a half-made menu. Lives as long as its scene.
class SnakeLadderHud : public engine::Behaviour {
public:
    static constexpr float kIdleDieAlpha = 0.45f;  // the die with no steps left

    engine::Ref<engine::Image> dieFace;
    engine::Ref<engine::Text> statusText;
    engine::Ref<TokenScriptSnake> token;

    void Update() override;
    void OnClickOnBack();

private:
    engine::Task ReturnToMenu();
    void ShowState();

    int shownFace_ = 0;  // the face of the last roll, 0 before the first
    bool leaving_ = false;
};
