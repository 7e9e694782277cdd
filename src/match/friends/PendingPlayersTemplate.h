#pragma once

#include "engine/scene/Template.h"

// The open-rooms list screen (in-game screen pending) and its row, wired to pendingprivatematchplayer.
// Template code only.
class PendingPlayersTemplate {
public:
    static engine::Template Make();
    static engine::Template Row();
};
