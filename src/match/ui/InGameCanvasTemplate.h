#pragma once

#include "engine/scene/Node.h"

class InGameUiManager;

// The UI half of the in-game template: the canvas ("Canvas") with the board cover ("GameHidePanel"),
// the HUD ("Hud": top and bottom bars, the dice highlight), the info and prize pop-ups ("Tips") and the
// four screen layers ("Layer1".."Layer4") on top, and the screen manager on the canvas. The board's
// template calls Build on its root and adds the seat panels to the canvas before "Tips". The waiting
// room, result and private-room screens are set into the manager's `screens` by their own templates.
class InGameCanvasTemplate {
public:
    static constexpr const char* kTipsNode = "Tips";

    static InGameUiManager& Build(engine::Node& root);
};
