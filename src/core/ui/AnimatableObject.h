#pragma once

#include "core/ui/AnimationDirection.h"
#include "engine/anim/Ease.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

// Slides, scales or simply shows and hides its object when the template asks it to animate in or out.
// Its tweens belong to its node and end with it.
class AnimatableObject : public engine::Behaviour {
public:
    AnimationDirection animationDirection = AnimationDirection::LEFT;
    engine::Ease IN_ANIMATION_TYPE = engine::Ease::InBack;    // going out
    engine::Ease OUT_ANIMATION_TYPE = engine::Ease::OutBack;  // coming in

    void Animate(bool isShowStartAnimation);
    void ShowComeAnimation();
    void ShowOutAnimation();

private:
    engine::Vec2 SlideOffset() const;  // the slide of the direction, zero for HIDE and SCALE
};
