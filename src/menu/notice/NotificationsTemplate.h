#pragma once

#include "engine/scene/Template.h"

// The Notifications screen: an information card whose body is the notice.
class NotificationsTemplate {
public:
    static engine::Template Make();
};
