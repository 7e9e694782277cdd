#pragma once

#include "engine/scene/Template.h"

// The account menu screen (PlayerProfileMenu): the routes, the logout and the change-password pop-up.
class PlayerProfileMenuTemplate {
public:
    static engine::Template Make();
};
