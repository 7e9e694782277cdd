#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Where a rectangle of the scene lands in target pixels: an affine map from fractions of the rectangle
// (0..1, y up) to pixels (y down), so rotated, scaled and mirrored nodes draw through one path.
struct PixelQuad {
    SDL_FPoint origin{};  // pixel of the rectangle's bottom-left corner
    SDL_FPoint ex{};      // pixel step across the whole width
    SDL_FPoint ey{};      // pixel step up the whole height

    SDL_FPoint At(float fx, float fy) const {
        return {origin.x + ex.x * fx + ey.x * fy, origin.y + ex.y * fx + ey.y * fy};
    }
    bool AxisAligned() const { return std::abs(ex.y) < 1e-3f && std::abs(ey.x) < 1e-3f; }
    // Whole pixels, edges rounded, so neighbouring rectangles meet without gaps or overlaps.
    static SDL_Rect SnapRect(const SDL_FRect& r) {
        const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
        const int x1 = static_cast<int>(std::lround(r.x + r.w)),
                  y1 = static_cast<int>(std::lround(r.y + r.h));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    SDL_FRect Bounds() const {
        const SDL_FPoint a = At(0, 0), b = At(1, 0), c = At(0, 1), d = At(1, 1);
        const float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
        const float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
