#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the centre at `degrees` clockwise from the top leaves the rectangle, as fractions.
Vec2 RimPoint(float degrees) {
    const float r = degrees * kPi / 180;
    const float dx = std::sin(r), dy = std::cos(r);
    const float m = std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx / m / 2, 0.5f + dy / m / 2};
}

FillShape RectShape(Rect r) {
    FillShape s;
    s.kind = FillShape::Kind::Rect;
    s.rect = r;
    return s;
}

}  // namespace

FillShape FillShape::Compute(FillMethod method, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::None || amount >= 1) return RectShape({0, 0, 1, 1});
    if (amount <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal: return RectShape({origin == 1 ? 1 - amount : 0, 0, amount, 1});
        case FillMethod::Vertical: return RectShape({0, origin == 1 ? 1 - amount : 0, 1, amount});
        case FillMethod::Radial360: break;
        case FillMethod::None: break;
    }
    // Sweep from the origin, an edge's middle; the rim follows the rectangle, so the corners passed (always
    // 45°, 135°, 225° and 315° on from the origin) are vertices.
    const float start = static_cast<float>(((origin % 4) + 4) % 4) * 90;
    const float sweep = amount * 360;
    const float direction = clockwise ? 1.0f : -1.0f;
    FillShape s;
    s.kind = Kind::Fan;
    s.fan[s.fanCount++] = {0.5f, 0.5f};
    s.fan[s.fanCount++] = RimPoint(start);
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < sweep) s.fan[s.fanCount++] = RimPoint(start + direction * corner);
    s.fan[s.fanCount++] = RimPoint(start + direction * sweep);
    return s;
}

}  // namespace engine
