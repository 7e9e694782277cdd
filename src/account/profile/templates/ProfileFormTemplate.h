#pragma once

#include "engine/scene/Template.h"

// The editable profile screen (Profile): the name, e-mail and mobile fields, the statistics and level
// bar, the update and invite buttons and the avatar chooser.
class ProfileFormTemplate {
public:
    static engine::Template Make();
};
