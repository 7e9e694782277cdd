#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

// A full-screen flash: its images turn opaque white and then fade out, each at its own pace. Lives with
// the template that places it; `instance` points at the live one.
class TransitionEffect : public engine::Behaviour {
public:
    static TransitionEffect* instance;

    std::vector<engine::Ref<engine::Image>> childTransforms;
    bool isShowingAnimation = false;

    void Awake() override;
    void OnDestroy() override;
    // Ignored while a flash runs.
    void ShowAnimation();
};
