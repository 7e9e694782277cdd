#pragma once

#include <string>

#include "engine/ui/UiBuilder.h"

class MenuHandller;

// Binds a home-screen or side-menu button to the home screen's dispatcher, through a handle: a tap that
// arrives after the screen is gone does nothing.
class HomeButton {
public:
    static engine::UiBuilder& Bind(engine::UiBuilder& button, const std::string& eventName,
                                   MenuHandller& home);
};
