#pragma once

#include "engine/scene/Template.h"

// The JoinRequest_msg screen: a titled pop-up with the request text, an OK panel and an Accept/Decline
// panel, its buttons bound to "ok", "yes" and "no".
class JoinRequestTemplate {
public:
    static engine::Template Make();
};
