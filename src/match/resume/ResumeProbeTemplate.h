#pragma once

#include "engine/scene/Template.h"

// The resume probe's template: one node carrying CheckPreviousGameStatus, created by the main menu
// beside its screen manager at every menu start.
class ResumeProbeTemplate {
public:
    static engine::Template Make();
};
