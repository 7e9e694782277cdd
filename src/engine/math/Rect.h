#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Axis-aligned rectangle: min corner and size, y up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

inline Rect Rect::Intersect(const Rect& o) const {
    const float x0 = x > o.x ? x : o.x;
    const float y0 = y > o.y ? y : o.y;
    const float x1 = Max().x < o.Max().x ? Max().x : o.Max().x;
    const float y1 = Max().y < o.Max().y ? Max().y : o.Max().y;
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
