#pragma once

#include "core/ui/MainMenuScreens.h"
#include "engine/scene/Template.h"

// The match set-up screens ColorSelection (online, timed and private tables) and
// OfflineColorSelection (practice): the colour picker with the token preview, the Classic and Quick
// buttons, the player-count buttons, the room list with its three row containers and the Play and
// Join Room buttons, all wired to Ludo::PlayerSelectionScript.
class ColorSelectionScreenTemplate {
public:
    static engine::Template Make(MainMenuScreens id);
};
