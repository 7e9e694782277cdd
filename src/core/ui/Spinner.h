#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

// A busy indicator: a ring of dots fading round the circle, turned a step at a time like a phone's
// spinner. It lives with the overlay it is built into.
class Spinner : public engine::Behaviour {
public:
    static constexpr int kDots = 10;
    static constexpr double kTurnSeconds = 1.0;  // one full turn

    // Builds the ring under parent, `diameter` canvas units across.
    static Spinner& Build(engine::Node& parent, const std::string& name, float diameter);

    void Update() override;
};
