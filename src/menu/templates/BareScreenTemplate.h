#pragma once

#include "core/ui/MainMenuScreens.h"
#include "engine/scene/Template.h"

// A screen root that carries only its id, for the screens whose content comes with their own
// controllers: the layers and the back key treat it as that screen.
class BareScreenTemplate {
public:
    static engine::Template Make(MainMenuScreens id);
};
