#pragma once

#include "engine/scene/Template.h"

// The HowToPlay screen: nine pages of the rules, one shown at a time, the pager's bar, "Pre" and "Next"
// below and the back button in the title bar.
class HowToPlayTemplate {
public:
    static engine::Template Make();
};
