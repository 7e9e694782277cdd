/*
 * Maps points between world and canvas units around the camera node's position.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

float Camera::CanvasUnitsPerWorldUnit() const {
    // At size 5, the reference height spans 10 world units; zero or negative sizes fall back to 1.
    return orthographicSize > 0 ? Canvas::kReferenceSize.y / (2 * orthographicSize) : 1.0f;
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    return (world - GetNode().Position()) * CanvasUnitsPerWorldUnit();
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    return canvas / CanvasUnitsPerWorldUnit() + GetNode().Position();
}

Camera* Camera::Main(const Scene& scene) { return scene.FindCachedObjectOfType<Camera>(); }

}  // namespace engine
