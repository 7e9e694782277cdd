#pragma once

#include "engine/scene/Template.h"

// The main menu's scene template; the in-game ones come from the match.
class SceneTemplates {
public:
    static engine::Template MainMenu();
};
