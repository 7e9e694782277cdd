#pragma once

#include "engine/scene/Template.h"

// The game's scene templates: the main menu and the in-game template of each token set 0..3. The
// menu and the match fill them; until then each is an empty root named after its scene.
class SceneTemplates {
public:
    static engine::Template MainMenu();
    static engine::Template InGame(int tokenSet);
};
