#pragma once

#include <string>

#include "core/ui/MainMenuScreens.h"
#include "engine/scene/Template.h"

// The waiting overlays, LoadingScreen and FetchingData: a shade that swallows taps over the screen
// below and a card with a spinner and a caption.
class OverlayScreenTemplate {
public:
    static engine::Template Make(MainMenuScreens id, std::string caption);
};
