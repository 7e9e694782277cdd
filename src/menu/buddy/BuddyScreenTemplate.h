#pragma once

#include "engine/scene/Template.h"

// The BuddyScreen with its list of buddies.
class BuddyScreenTemplate {
public:
    static engine::Template Make();
};
