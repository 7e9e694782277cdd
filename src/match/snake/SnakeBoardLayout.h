#pragma once

#include "engine/math/Vec2.h"

// Where the snake-and-ladder squares lie, in canvas units from the board's centre (y up): ten rows of ten,
// filled from the bottom, each row turning back, so consecutive positions are always neighbours. The
// ladders-and-snakes picture (assets/tools/art/snakeladder.py) is drawn on the same grid.
class SnakeBoardLayout {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 10;
    static constexpr float kSquareSize = 66;  // canvas units
    static constexpr float kBoardSize = kSquareSize * kColumns;

    static engine::Vec2 SquareCentre(int position) {
        const int row = position / kColumns;
        const int along = position % kColumns;
        const int column = row % 2 == 0 ? along : kColumns - 1 - along;
        return {(static_cast<float>(column) + 0.5f) * kSquareSize - kBoardSize / 2,
                (static_cast<float>(row) + 0.5f) * kSquareSize - kBoardSize / 2};
    }
};
