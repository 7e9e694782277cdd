/*
 * Maps ring positions, home columns, home spots and yards to places on the board picture. Cells
 * come from tables and become world units in the header, while home and yard spots start as
 * picture pixels.
 */
#include "match/board/BoardLayout.h"

#include <algorithm>
#include <array>

namespace {

// Ring cells by global position 1..52, as the board art draws them.
constexpr std::array<BoardLayout::Cell, 52> kRing = {{
    {6, 13}, {6, 12}, {6, 11}, {6, 10}, {6, 9},  {5, 8},  {4, 8},  {3, 8},  {2, 8},  {1, 8},  {0, 8},
    {0, 7},  {0, 6},  {1, 6},  {2, 6},  {3, 6},  {4, 6},  {5, 6},  {6, 5},  {6, 4},  {6, 3},  {6, 2},
    {6, 1},  {6, 0},  {7, 0},  {8, 0},  {8, 1},  {8, 2},  {8, 3},  {8, 4},  {8, 5},  {9, 6},  {10, 6},
    {11, 6}, {12, 6}, {13, 6}, {14, 6}, {14, 7}, {14, 8}, {13, 8}, {12, 8}, {11, 8}, {10, 8}, {9, 8},
    {8, 9},  {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {7, 14}, {6, 14},
}};

// One row per quadrant, running from the board's edge towards the centre.
constexpr std::array<std::array<BoardLayout::Cell, 5>, 4> kHomeColumns = {{
    {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}}},
    {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}},
    {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
    {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}}},
}};

constexpr std::array<engine::Vec2, 4> kHomePixels = {{{384, 432}, {336, 384}, {384, 336}, {432, 384}}};

// Top-left yard spot of each quadrant; the four spots are 96 px apart.
constexpr std::array<engine::Vec2, 4> kYardPixels = {{{120, 552}, {120, 120}, {552, 120}, {552, 552}}};

}  // namespace

// Positions outside 1..52 are pulled to the nearest end: 0 gives the cell of 1, and 60 that of 52.
BoardLayout::Cell BoardLayout::RingCell(int globalPos) { return kRing[std::clamp(globalPos, 1, 52) - 1]; }

BoardLayout::Cell BoardLayout::HomeColumnCell(int quadrant, int index) {
    // The quadrant wraps round, so 4 means 0, while the index is clamped.
    return kHomeColumns[quadrant & 3][std::clamp(index, 0, 4)];
}

engine::Vec2 BoardLayout::HomeSpot(int quadrant) {
    const auto p = kHomePixels[quadrant & 3];
    return FromPixels(p.x, p.y);
}

engine::Vec2 BoardLayout::YardSpot(int quadrant, int tokenId) {
    const auto p = kYardPixels[quadrant & 3];
    // Bit 0 of the id picks the column and bit 1 the row. Token 3 of quadrant 0 lies at pixel
    // (216, 648), which is (-3.5, -5.5) in world units.
    return FromPixels(p.x + 96.0f * (tokenId & 1), p.y + 96.0f * ((tokenId >> 1) & 1));
}
