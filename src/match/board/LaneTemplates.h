#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

// The layouts of tokens sharing one square, for 1 to 16 tokens: child n - 1 of a lane template holds n
// placed children whose position, x scale and sprite sorting order the board copies onto the tokens.
// Horizontal lanes spread the tokens along x, vertical ones along y; later tokens draw on top.
class LaneTemplates {
public:
    static constexpr int kMaxTokens = 16;  // every token of a four-player match

    struct Slot {
        engine::Vec2 offset;  // from the square's centre, world units
        float scale = 1;
        int order = 0;
    };
    static Slot SlotFor(int tokens, int index, bool horizontal);

    // Fills the template root "tokensHorizontalPosTemplate" or "tokensVerticalPosTemplate".
    static void Build(engine::Node& root, bool horizontal);
};
