#pragma once

#include "engine/scene/Node.h"

class InGameUiManager;

// The UI half of the in-game template: the canvas ("Canvas") with the board cover ("GameHidePanel"),
// the HUD ("Hud": top and bottom bars, the info and prize pop-ups, the dice highlight) and the four
// screen layers ("Layer1".."Layer4") on top, and the screen manager on the canvas. The board's template
// calls Build on its root and adds the seat panels to the canvas before "Layer1". The waiting room,
// result and private-room screens are set into the manager's `screens` by their own templates.
class InGameCanvasTemplate {
public:
    static InGameUiManager& Build(engine::Node& root);
};
