#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// Maps window pixels (origin top left, y down) to canvas units (720 × 1280 centred on the origin, y up),
// keeping the aspect: the canvas is scaled to fit and centred, with bars on the other axis.
class Viewport {
public:
    void SetWindowSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }

    float Scale() const;     // pixels per canvas unit
    Rect PixelRect() const;  // where the canvas lands in the window, in pixels (y down)
    Vec2 PixelToCanvas(Vec2 pixel) const;
    Vec2 CanvasToPixel(Vec2 canvas) const;

private:
    int width_ = 720;
    int height_ = 1280;
};

}  // namespace engine
