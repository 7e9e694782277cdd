#pragma once

#include "engine/scene/Template.h"

// The LeaderBoard screen: title bar, the day, week and month tabs, and the card with the list and its
// empty-list notice.
class LeaderBoardTemplate {
public:
    static engine::Template Make();
    // One winner: "no", "Header_" (the name) and "Amount".
    static engine::Template Row();
};
