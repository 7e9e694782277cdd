#pragma once

#include <string>

#include "core/ui/MainMenuScreens.h"
#include "engine/scene/Template.h"

// A menu screen whose content is its template alone (the Ludo menu, notifications, privacy): the
// backdrop, a title bar and a card of text.
class InfoScreenTemplate {
public:
    static engine::Template Make(MainMenuScreens id, std::string title, std::string body);
};
