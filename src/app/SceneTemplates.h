#pragma once

#include "core/state/GlobalGameManager.h"

// The scene-template table: the main menu with the screens of every subsystem it shows, the
// in-game scene for each token set, and the snake-and-ladder board. Built once at start and handed to
// the application state.
class SceneTemplates {
public:
    // The component of the match set-up screens: the room list, or three carousels of tables.
    enum class SetUpScreen { List, Carousel };

    // The component of the Profile screen: the id and value list, the editable form, or the older
    // tabbed profile hub.
    enum class ProfileScreen { List, Form, Hub };

    static GlobalGameManager::Templates Make(SetUpScreen setUpScreen = SetUpScreen::List,
                                             ProfileScreen profileScreen = ProfileScreen::List);
};
