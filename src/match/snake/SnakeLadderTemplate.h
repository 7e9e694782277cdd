#pragma once

#include "engine/scene/Template.h"

// The "SnakeLadder" scene: the 10 x 10 board with its ladders and snakes, the token on its start pad, the
// die with its roll and walk buttons, and a top bar with the way back to the menu.
class SnakeLadderTemplate {
public:
    static engine::Template Make();
};
