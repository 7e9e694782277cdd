#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// The classic-or-quick chooser: records the variant in MatchDetails (stored by a later screen) and
// opens the colour selection, or goes back home. Lives with its screen.
class ModeSelectionScript : public engine::Behaviour {
public:
    void OnClickOnButton(const std::string& eventName);
};
