#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "menu/MainMenuController.h"

// The main-menu scene: its canvas with the four screen layers (Layer1 lowest) and the screen manager,
// which starts the menu on its first frame. `screens` are its screen templates in MainMenuScreens order;
// `previousGameCheckObject` is the resume probe the manager creates at each menu start (none: no build).
class MainMenuSceneTemplate {
public:
    static engine::Template Make(std::array<engine::Template, MainMenuController::kScreenCount> screens,
                                 engine::Template previousGameCheckObject = {});
};
