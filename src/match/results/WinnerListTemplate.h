#pragma once

#include "engine/scene/Template.h"

// The WinnerScreen as a ranked list (Morvane::WinnerScreenManager): a trophy header, a scrolling list
// of finisher rows with place badges, a message for tournament rounds, and the home button.
class WinnerListTemplate {
public:
    static engine::Template Make();
    // One row of the list.
    static engine::Template Row();
};
