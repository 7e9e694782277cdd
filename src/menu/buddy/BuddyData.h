#pragma once

#include <functional>
#include <string>

#include "engine/render/SpriteRef.h"

// One buddy of the list: shown, never added.
struct BuddyData {
    std::string name;
    engine::SpriteRef profile;
    engine::SpriteRef AddButton;
    std::function<void()> OnAction;  // never called: a row does nothing when tapped
};
