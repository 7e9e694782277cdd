#pragma once

#include <array>

#include "core/sound/Sounds.h"

// The board's ladders and snakes: a walk that ends on `from` jumps to `to` with its sound. Positions are
// indexes of the board's squares (the square at position p prints p + 1). The board picture draws the
// same table (assets/tools/art/snakeladder.py).
class SnakeLadderJumps {
public:
    enum class Kind { Ladder, Snake };
    struct Jump {
        int from;
        int to;
        Sounds sound;
        Kind kind;
    };

    static constexpr std::array<Jump, 12> kTable{{
        {3, 55, Sounds::TokenSafeArea, Kind::Ladder},
        {11, 49, Sounds::TokenSafeArea, Kind::Ladder},
        {16, 6, Sounds::Snake, Kind::Snake},
        {26, 52, Sounds::TokenSafeArea, Kind::Ladder},
        {37, 63, Sounds::TokenSafeArea, Kind::Ladder},
        {40, 78, Sounds::TokenSafeArea, Kind::Ladder},
        {44, 12, Sounds::Snake, Kind::Snake},
        {54, 95, Sounds::TokenSafeArea, Kind::Ladder},
        {59, 17, Sounds::Snake, Kind::Snake},
        {72, 31, Sounds::Snake, Kind::Snake},
        {93, 65, Sounds::Snake, Kind::Snake},
        {97, 56, Sounds::Snake, Kind::Snake},
    }};

    // The jump that starts on the position, or null.
    static const Jump* From(int position) {
        for (const Jump& jump : kTable)
            if (jump.from == position) return &jump;
        return nullptr;
    }
};
