#pragma once

#include "engine/math/Vec2.h"

// Where the squares of the board picture lie, in world units: one unit is one board square (48 px of the
// 768 px picture), the board's centre is the origin and y points up. The grid follows the board art: a
// 15 x 15 grid with quadrant 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
class BoardLayout {
public:
    struct Cell {
        int col, row;  // 0..14, row 0 at the top
    };

    static constexpr float kSquarePixels = 48;
    static constexpr float kBoardPixels = 768;

    static Cell RingCell(int globalPos);                  // global position 1..52
    static Cell HomeColumnCell(int quadrant, int index);  // index 0..4 in path order
    static engine::Vec2 RingSquare(int globalPos) { return CellCentre(RingCell(globalPos)); }
    static engine::Vec2 HomeColumnSquare(int quadrant, int index) {
        return CellCentre(HomeColumnCell(quadrant, index));
    }
    static engine::Vec2 HomeSpot(int quadrant);
    static engine::Vec2 YardSpot(int quadrant, int tokenId);

    static engine::Vec2 CellCentre(Cell c) { return FromPixels(48.0f * (c.col + 1), 48.0f * (c.row + 1)); }
    static engine::Vec2 FromPixels(float x, float y) {
        return {(x - kBoardPixels / 2) / kSquarePixels, (kBoardPixels / 2 - y) / kSquarePixels};
    }
    // Sorting base of tokens on a square: lower rows draw over higher ones, two orders apart so a lane
    // layout can put its tokens between.
    static int LayerOfRow(int row) { return 20 + 2 * row; }
};
