#pragma once

#include "engine/scene/Template.h"

// The game menu (menu screen LudoMenu), where a finished match and most back buttons lead: the balance,
// the game-mode cards and the way back to the home screen. Its buttons go to its own MenuHandller.
class GameMenuTemplate {
public:
    static engine::Template Make();
};
