/*
 * Turns a set of images white and fades each out over its own random time, with a flag that blocks
 * a second flash until the first is over.
 */
#include "core/ui/TransitionEffect.h"

#include "engine/app/Application.h"

TransitionEffect* TransitionEffect::instance = nullptr;

namespace {
constexpr double kHoldSeconds = 0.5;  // fully white before the fades start
constexpr float kShortestFade = 0.1f, kLongestFade = 1.0f;
constexpr double kFinishAfterFadeStart = 1.0;
}  // namespace

void TransitionEffect::Awake() { instance = this; }

void TransitionEffect::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TransitionEffect::ShowAnimation() {
    if (isShowingAnimation) return;
    isShowingAnimation = true;
    auto& app = App();
    for (const auto& image : childTransforms) {
        if (!image) continue;
        image->SetColor(engine::Color::White());
        app.Tweens().Alpha(*image, 0, app.Rng().Range(kShortestFade, kLongestFade)).SetDelay(kHoldSeconds);
    }
    // Cleared after 0.5 + 1.0 = 1.5 s, which is when the slowest possible fade ends, since a fade
    // waits 0.5 s and lasts at most 1.0 s.
    Invoke("ShowAnimation", kHoldSeconds + kFinishAfterFadeStart, [this] { isShowingAnimation = false; });
}
