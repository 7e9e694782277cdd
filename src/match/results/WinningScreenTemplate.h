#pragma once

#include "engine/scene/Template.h"

// The WinnerScreen with one panel per kind of match (WinningScreenManager): a heading over the
// practice finishers, the online result card with photo, prize and tallies, and the tournament card.
class WinningScreenTemplate {
public:
    static constexpr int kPracticeRows = 4;

    static engine::Template Make();
};
