#pragma once

#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Task.h"

// The info, prize and chat-bubble pop-ups: show a text, grow in, stay, shrink out and hide. It sits on
// the pop-up object itself (added on first use), so its wait ends with that object. Showing it again
// while it runs starts over from the scale it had at rest, never from a scale caught mid-animation.
class TimedPopUp : public engine::Behaviour {
public:
    // Runs the animation on `popUp` with `desc` in its first child's text.
    static void Play(engine::Node& popUp, const std::string& desc);

    // Cut short from outside (the object or a parent hidden): back to rest.
    void OnDisable() override;

private:
    void Restart(const std::string& desc);
    engine::Task Animate();

    engine::Vec2 restScale_{1, 1};
    engine::CoroutineId running_ = 0;  // 0: at rest
};
