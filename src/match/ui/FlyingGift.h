#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

// A gift icon on its way from the sender's seat to the receiver's: it grows in while it flies, stays a
// moment and removes itself. It lives on the icon, so its timer ends with the icon or the template.
class FlyingGift : public engine::Behaviour {
public:
    // Starts at `from` with no size; both positions are in world space.
    void Fly(engine::Vec2 from, engine::Vec2 to);
};
