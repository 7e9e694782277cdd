#pragma once

namespace engine {

// Easing curves: each maps progress 0..1 to an eased value with f(0) = 0 and f(1) = 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr float kBackOvershoot = 1.70158f;  // the customary overshoot of the back curves

float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

}  // namespace engine
