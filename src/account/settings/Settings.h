#pragma once

#include "engine/scene/Behaviour.h"

// A bare settings panel whose close button returns to the home screen. Lives as long as its panel.
class Settings : public engine::Behaviour {
public:
    void OnClickOnClose();
};
