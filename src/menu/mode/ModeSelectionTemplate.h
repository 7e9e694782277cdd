#pragma once

#include "engine/scene/Template.h"

// The classic-or-quick chooser as a template of its own: no menu screen id and no home event lead to
// it, so it is not in the menu's screen table.
class ModeSelectionTemplate {
public:
    static engine::Template Make();
};
