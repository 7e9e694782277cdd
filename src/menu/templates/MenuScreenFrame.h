#pragma once

#include <string>

#include "core/ui/MainMenuScreens.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class Node;
}

// The frame of a menu screen with a list or a form: the root named and tagged with its id, the menu's
// backdrop, and the title bar. Stateless; what it builds belongs to the screen.
class MenuScreenFrame {
public:
    // Returns the bar's "Back" button for the caller to bind.
    static engine::UiBuilder Build(engine::Node& root, MainMenuScreens id, const std::string& title);
    // A white rounded card named "Card", width × height, centred at y.
    static engine::UiBuilder Card(engine::Node& root, engine::Vec2 size, float y);
};
