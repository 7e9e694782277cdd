#pragma once

#include <string>

#include "engine/ui/UiBuilder.h"

namespace engine {
class Node;
}

// The title bar across the top of a menu or wallet screen, with a back button at its left. Stateless; what it
// builds belongs to the screen.
class MenuTopBar {
public:
    // The bar with its "Title"; the caller binds the returned bar's "Back" button.
    static engine::UiBuilder Build(engine::Node& screen, const std::string& title);
    static engine::UiBuilder BackButton(engine::UiBuilder& bar);
};
