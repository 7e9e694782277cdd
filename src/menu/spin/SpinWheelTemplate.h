#pragma once

#include "engine/scene/Template.h"

// The SpinWheel menu screen: the wheel with its twelve labels and pointer, the spin and close buttons
// and the countdown line on the wheel panel; the prize panel with the amount, the result line, the
// next spin's time and "ok"; and the wheel's own sound. Stateless.
class SpinWheelTemplate {
public:
    static engine::Template Make();
};
