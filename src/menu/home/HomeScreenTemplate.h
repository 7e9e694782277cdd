#pragma once

#include "engine/scene/Template.h"

// The MainMenu screen: the player's bar (side-menu button, picture, name, e-mail, balance with the
// deposit button), the game's title, the mode cards (online two or four, practice, pass-and-play,
// tournaments, friends, quick and timed tables), the bottom bar and the side menu over all of it.
class HomeScreenTemplate {
public:
    static engine::Template Make();
};
