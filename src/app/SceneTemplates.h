#pragma once

#include "core/state/GlobalGameManager.h"

namespace engine {
class Settings;
}

// The scene-template table: the main menu with the screens of every subsystem it shows, the
// in-game scene for each token set, and the snake-and-ladder board. Built once at start and handed to
// the application state. The "profileScreen" setting picks which of the two profile screens it carries.
class SceneTemplates {
public:
    // The component of the match set-up screens: the room list, or three carousels of tables.
    enum class SetUpScreen { List, Carousel };

    static GlobalGameManager::Templates Make(const engine::Settings& settings,
                                             SetUpScreen setUpScreen = SetUpScreen::List);
};
