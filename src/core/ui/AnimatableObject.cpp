/*
 * Moves a node between its resting state and a hidden one by slide, scale or plain activation.
 * Coming in takes the node's current position or scale as the resting value, jumps to the hidden
 * state and tweens back, so the node must stand at rest when it is called. Going out tweens from
 * the current value to the hidden state.
 */
#include "core/ui/AnimatableObject.h"

#include "engine/app/Application.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kSlideDistance = 1000;  // canvas units
constexpr float kSlideOvershoot = 0.8f;
constexpr double kComeSeconds = 0.5;
constexpr double kOutSeconds = 0.4;
}  // namespace

void AnimatableObject::Animate(bool isShowStartAnimation) {
    if (isShowStartAnimation) ShowComeAnimation();
    else ShowOutAnimation();
}

// The hidden position relative to the resting one: with LEFT, a node resting at x = 40 starts its
// entrance at x = -960.
engine::Vec2 AnimatableObject::SlideOffset() const {
    switch (animationDirection) {
        case AnimationDirection::LEFT: return {-kSlideDistance, 0};
        case AnimationDirection::RIGHT: return {kSlideDistance, 0};
        case AnimationDirection::TOP: return {0, kSlideDistance};
        case AnimationDirection::BOTTOM: return {0, -kSlideDistance};
        default: return {};
    }
}

void AnimatableObject::ShowComeAnimation() {
    engine::Node& node = GetNode();
    auto& tweens = App().Tweens();
    switch (animationDirection) {
        case AnimationDirection::HIDE: node.SetActive(true); return;
        case AnimationDirection::SCALE: {
            // Read before the scale is zeroed, because it is the target of the tween.
            const engine::Vec2 scale = node.LocalScale();
            node.SetLocalScale({0, 0});
            tweens.Scale(node, scale, kComeSeconds).SetEase(OUT_ANIMATION_TYPE);
            return;
        }
        default: {
            // Also read before the jump: with TOP, a node at {0, 200} is put at {0, 1200} and
            // slides back to {0, 200}.
            const engine::Vec2 home = node.LocalPosition();
            node.SetLocalPosition(home + SlideOffset());
            tweens.LocalMove(node, home, kComeSeconds).SetEase(OUT_ANIMATION_TYPE, kSlideOvershoot);
        }
    }
}

void AnimatableObject::ShowOutAnimation() {
    engine::Node& node = GetNode();
    auto& tweens = App().Tweens();
    switch (animationDirection) {
        case AnimationDirection::HIDE: node.SetActive(false); return;
        case AnimationDirection::SCALE:
            tweens.Scale(node, {0, 0}, kOutSeconds).SetEase(IN_ANIMATION_TYPE);
            return;
        // A slide out ends 1000 units away with the node still active; only HIDE deactivates it.
        default:
            tweens.LocalMove(node, node.LocalPosition() + SlideOffset(), kOutSeconds)
                .SetEase(IN_ANIMATION_TYPE, kSlideOvershoot);
    }
}
