#pragma once

#include "engine/scene/Template.h"

// The main-menu scene: its canvas with the four screen layers (Layer1 lowest) and the screen manager,
// which starts the menu on its first frame.
class MainMenuSceneTemplate {
public:
    static engine::Template Make();
};
