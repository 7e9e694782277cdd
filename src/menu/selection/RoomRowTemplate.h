#pragma once

#include "engine/scene/Template.h"

// One table of the room list: a tappable row with the entry, the prize, the players online and, for
// timed tables, the table's duration and size. The set-up screen fills the texts by child name
// ("Entry", "winamt", "playercount", "mode", "time", "time_img", "Player") and binds the tap.
class RoomRowTemplate {
public:
    static engine::Template Make(bool timed);
};
