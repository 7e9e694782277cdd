#pragma once

#include "engine/scene/Template.h"

// The read-only profile screen (Profile): the player's card with the rename widget, the id and value
// rows, the invite and the avatar chooser whose pick is uploaded.
class ProfileListTemplate {
public:
    static engine::Template Make();
};
