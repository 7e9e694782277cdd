#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

// One square of a seat's path: where it is, the sorting base of tokens standing there (the square's
// name), its trail dot and the quadrant of the path that holds it.
struct WayPoint {
    engine::Vec2 pos;  // world position
    int layer = 0;
    engine::Ref<engine::SpriteRenderer> splash_dot;  // switched on and tinted when a token steps here
    int colorindex = 0;
};
