/*
 * Builds a ring of fading dots once, then turns the whole ring in steps of one dot, timed by the
 * application clock.
 */
#include "core/ui/Spinner.h"

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

Spinner& Spinner::Build(engine::Node& parent, const std::string& name, float diameter) {
    auto ring = engine::UiBuilder::Child(parent, name).Size({diameter, diameter});
    const float dot = diameter * 0.16f;
    // The dots' outer edges touch the diameter: for 100 the dot is 16 and the radius 42, and 42 +
    // 8 = 50.
    const float radius = (diameter - dot) / 2;
    for (int i = 0; i < kDots; ++i) {
        // Dot 0 sits at the top, and each next one is 36 degrees further on.
        const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * i / kDots;
        engine::UiBuilder::Child(ring, "Dot" + std::to_string(i))
            .Size({dot, dot})
            .At({radius * static_cast<float>(std::cos(angle)), radius * static_cast<float>(std::sin(angle))})
            .Fill(engine::Color::White().WithAlpha(1.0f - 0.85f * static_cast<float>(i) / kDots), dot / 2);
    }
    return ring.GetNode().AddComponent<Spinner>();
}

void Spinner::Update() {
    // At 0.25 s this is floor(2.5) = 2 steps, a rotation of -72 degrees.
    const double steps = std::floor(App().Time().Time() / kTurnSeconds * kDots);
    GetNode().SetLocalRotation(static_cast<float>(-360.0 * std::fmod(steps, kDots) / kDots));
}
