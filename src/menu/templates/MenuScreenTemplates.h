#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "menu/MainMenuController.h"

// The menu's screen templates in MainMenuScreens order. Screens whose controllers are not built yet
// are bare roots carrying their id; so is Registration, whose template the account screens give and the
// scene-template table puts in.
class MenuScreenTemplates {
public:
    static std::array<engine::Template, MainMenuController::kScreenCount> All();
};
