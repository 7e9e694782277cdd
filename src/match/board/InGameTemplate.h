#pragma once

#include "engine/scene/Template.h"

namespace engine {
class Node;
}

// The in-game template, one per token set ("tokennumber" 0..3): the background and board pictures, the
// ring and home squares, the four seats with their tokens, the lane layouts, the in-game canvas with the
// seat panels and score texts (and their reference places) beneath its screen layers, and the match
// controller, the computer opponent and the token picker on the root. The main camera is the app's.
class InGameTemplate {
public:
    static constexpr int kTokenSets = 4;
    static constexpr float kWorldScale =
        0.4f;  // world units per board square: the board fills the view's width

    static engine::Template Make(int tokenSet);
    static void Build(engine::Node& root, int tokenSet);
};
