#pragma once

#include "engine/scene/Template.h"

// The in-game Settings screen: four rows ("Music", "Notification", "Vibration", "Chat"), each with its
// switch ("<row>/Switch"), and the close button ("Close", event "back").
class SetingsInGameTemplate {
public:
    static engine::Template Make();
};
