#pragma once

#include "engine/scene/Template.h"

// The LocalPlayerSelection screen: the player-count choice, the panel of each count (two pairings with
// their name fields; three rows of name and colour rings; four rows of name and fixed colour) and PLAY.
class LocalPlayerSelectionTemplate {
public:
    static engine::Template Make();
};
