#pragma once

#include <array>
#include <vector>

#include "match/board/WayPoint.h"

namespace engine {
class Node;
}

// The board's squares in the scene: the ring parent with its 52 squares (child k is global position
// k + 1) and one parent per quadrant with its five home-column squares and home. Each square is named
// by its token sorting base and has a hidden trail dot as its first child. Also reads a seat's path
// back from those nodes.
class BoardSquares {
public:
    // Builds "mainWayPoints" and "childWayPoint/0".."3" under the board node.
    static void Build(engine::Node& board);

    // The seat's 57 path elements: 51 ring squares from its first one, then its home column and home.
    // Empty when the scene lacks the squares.
    static std::vector<WayPoint> PathOfSeat(const engine::Node& mainWayPoints,
                                            const std::array<const engine::Node*, 4>& childWayPoint,
                                            int seat);
};
