#pragma once

#include "engine/scene/Template.h"

// The start-up splash: the gradient backdrop, the four tokens in a diamond, the game's name and a
// spinner while the menu starts.
class SplashScreenTemplate {
public:
    static engine::Template Make();
};
