#pragma once

#include "engine/scene/Template.h"

// One tournament of the lobby's list: a button row with "Name", the "Entry", "Players" and "Prize"
// chips (each with a "Text") and "StartTime/Text". Stateless.
class TournamentRowTemplate {
public:
    static engine::Template Make();
};
