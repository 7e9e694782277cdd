#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Image.h"

namespace engine {

// The part of an image's rectangle that a fill amount shows: a sub-rectangle for horizontal and vertical
// fills, a triangle fan for radial ones. Coordinates are fractions of the rectangle (0..1, y up), which
// are also the texture coordinates of the picture.
struct FillShape {
    enum class Kind { Empty, Rect, Fan };

    Kind kind = Kind::Empty;
    Rect rect{0, 0, 1, 1};      // Kind::Rect
    std::array<Vec2, 8> fan{};  // Kind::Fan: centre first, then the rim in sweep order
    int fanCount = 0;

    // fillOrigin: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 top, 1 right, 2 bottom,
    // 3 left (quarter turns clockwise from the top).
    static FillShape Compute(FillMethod method, float amount, int origin, bool clockwise);
};

}  // namespace engine
