#pragma once

#include "engine/scene/Template.h"

// The tournament levels template: three panels (levels, list, details) switched by its
// TournamentScript, kept apart from screen 11, whose list panel the switch would hide. Stateless.
class TournamentLevelsTemplate {
public:
    static engine::Template Make();
};
