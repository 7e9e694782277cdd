#pragma once

#include "engine/scene/Template.h"

// The private-room screen: its three pages, the number pad of the code page and the back button, wired
// to PlayWithFriendsModeManager. Template code only.
class PlayWithFriendsTemplate {
public:
    static engine::Template Make();
};
