/*
 * Converts between window pixels and canvas units; both directions derive from the same scale and
 * centred rectangle, so they invert each other.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

float Viewport::Scale() const {
    return std::min(width_ / Canvas::kReferenceSize.x, height_ / Canvas::kReferenceSize.y);
}

Rect Viewport::PixelRect() const {
    const float s = Scale();
    // A 1000 × 1280 window has scale min(1.39, 1) = 1, so the canvas is 720 wide and starts at x =
    // (1000 - 720) / 2 = 140.
    const float w = Canvas::kReferenceSize.x * s, h = Canvas::kReferenceSize.y * s;
    return {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

Vec2 Viewport::PixelToCanvas(Vec2 p) const {
    const Rect r = PixelRect();
    const float s = Scale();
    // In that window pixel (140, 0) becomes (-360, 640): subtracting from half the height flips y.
    return {(p.x - r.x) / s - Canvas::kReferenceSize.x / 2, Canvas::kReferenceSize.y / 2 - (p.y - r.y) / s};
}

Vec2 Viewport::CanvasToPixel(Vec2 c) const {
    const Rect r = PixelRect();
    const float s = Scale();
    return {r.x + (c.x + Canvas::kReferenceSize.x / 2) * s, r.y + (Canvas::kReferenceSize.y / 2 - c.y) * s};
}

}  // namespace engine
