#pragma once

#include "engine/scene/Template.h"

// The menu screen Tournament (11): a top bar with back and refresh, the list panel, the details panel
// with its one action button, and the winners pop-up, all driven by its TournamentManager. Stateless.
class TournamentScreenTemplate {
public:
    static engine::Template Make();
};
