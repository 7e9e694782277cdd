#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// The way out of the menu's information screens (notifications, privacy): "back" opens the home
// screen. Lives with its screen.
class MenuOptions : public engine::Behaviour {
public:
    void OnClickOnButton(const std::string& eventName);
};
