#pragma once

#include "core/ui/MainMenuScreens.h"
#include "engine/scene/Template.h"

// The carousel variant of the match set-up screens ColorSelection and OfflineColorSelection: the colour
// panel "ColorSelection" with its Continue button, the table panel "PlayerSelection" with the carousels
// of two, three and four seats, the practice area with the player-count buttons and "Play", and the
// friends' "CreateRoom" hint and "JoinRoom" button, all wired to PlayerSelectionScript2.
class CarouselSelectionScreenTemplate {
public:
    static engine::Template Make(MainMenuScreens id);
};
