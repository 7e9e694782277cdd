#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

// The token picker of the in-game template: each frame a pointer press that the in-game screens allow
// is cast from the main camera onto the board, and a token hit gets the tap. Lives with the template.
class ClickDetector : public engine::Behaviour {
public:
    static constexpr const char* kTokenTag = "Tokens";

    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
};
