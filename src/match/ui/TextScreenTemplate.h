#pragma once

#include <string>

#include "core/ui/InGameScreens.h"
#include "engine/scene/Template.h"

// A full-screen cover with one line in its child "Text": the SocketMessage screen (its text set by the
// screen manager) and the LoadingScreen overlay.
class TextScreenTemplate {
public:
    static engine::Template Make(InGameScreens screen, std::string text);
};
