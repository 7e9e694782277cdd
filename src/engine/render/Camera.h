#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// The orthographic camera that shows the world sprites. Its view is the canvas's letterboxed area:
// orthographicSize is half the visible height in world units.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    Color background = Color::FromHex(0x101828);

    float CanvasUnitsPerWorldUnit() const;
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;

    // The camera that renders the world: the first active one in tree order.
    static Camera* Main(const class Scene& scene);
};

}  // namespace engine
