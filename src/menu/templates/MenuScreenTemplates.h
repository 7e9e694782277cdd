#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "menu/MainMenuController.h"

// The menu's screen templates in MainMenuScreens order. Screens whose controllers are not built yet
// are bare roots carrying their id.
class MenuScreenTemplates {
public:
    static std::array<engine::Template, MainMenuController::kScreenCount> All();
};
