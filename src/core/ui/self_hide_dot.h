#pragma once

#include "engine/scene/Behaviour.h"

// A marker that hides itself 0.75 s after each time it is shown; showing it again while the wait runs
// does not restart the wait. It lives with its node.
class self_hide_dot : public engine::Behaviour {
public:
    bool called = true;  // no hide is pending

    void OnEnable() override;
};
