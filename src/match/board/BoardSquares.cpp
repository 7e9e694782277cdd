/*
 * Lays the board's squares out as scene nodes and later turns those nodes back into the path a
 * seat walks. The two halves share nothing but the node tree: child order stands for the square's
 * index, the node's name carries the sorting base as text, and its first child is the trail dot. A
 * change to one of these when building must be matched when reading.
 */
#include "match/board/BoardSquares.h"

#include <charconv>
#include <string>

#include "engine/scene/Node.h"
#include "match/board/BoardLayout.h"
#include "match/rules/BoardGeometry.h"

namespace {

constexpr float kSplashDotSize = 0.5f;  // world units: half a square

engine::Node& AddSquare(engine::Node& parent, engine::Vec2 at, int row) {
    engine::Node& square = parent.CreateChild(std::to_string(BoardLayout::LayerOfRow(row)));
    square.SetLocalPosition(at);
    engine::Node& dot = square.CreateChild("SplashDot");
    auto& sprite = dot.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Board/SplashDot";
    sprite.size = {kSplashDotSize, kSplashDotSize};
    sprite.sortingOrder = 1;
    dot.SetActive(false);
    return square;
}

// A name that doesn't start with a number gives 0, because from_chars leaves its target alone when
// it fails.
int LayerOfName(const std::string& name) {
    int layer = 0;
    std::from_chars(name.data(), name.data() + name.size(), layer);
    return layer;
}

WayPoint ReadSquare(const engine::Node& square, int quadrant) {
    WayPoint w;
    w.pos = square.Position();
    w.layer = LayerOfName(square.Name());
    if (engine::Node* dot = square.GetChild(0)) w.splash_dot = dot->GetComponent<engine::SpriteRenderer>();
    w.colorindex = quadrant;
    return w;
}

}  // namespace

void BoardSquares::Build(engine::Node& board) {
    engine::Node& ring = board.CreateChild("mainWayPoints");
    for (int g = 1; g <= rules::BoardGeometry::kRingSquares; ++g)
        AddSquare(ring, BoardLayout::RingSquare(g), BoardLayout::RingCell(g).row);
    engine::Node& columns = board.CreateChild("childWayPoint");
    for (int q = 0; q < 4; ++q) {
        engine::Node& column = columns.CreateChild(std::to_string(q));
        for (int i = 0; i < 5; ++i)
            AddSquare(column, BoardLayout::HomeColumnSquare(q, i), BoardLayout::HomeColumnCell(q, i).row);
        const engine::Vec2 home = BoardLayout::HomeSpot(q);
        // Home goes in last so that it is child 5, behind the column squares 0 to 4; PathOfSeat
        // picks them by that index.
        AddSquare(column, home, 7);
    }
}

std::vector<WayPoint> BoardSquares::PathOfSeat(const engine::Node& mainWayPoints,
                                               const std::array<const engine::Node*, 4>& childWayPoint,
                                               int seat) {
    using rules::BoardGeometry;
    const int q = BoardGeometry::SeatQuadrant(seat);
    const engine::Node* column = childWayPoint[q];
    // The counts are checked first because the loop dereferences each child it looks up without a
    // further test.
    if (mainWayPoints.ChildCount() != BoardGeometry::kRingSquares || !column || column->ChildCount() < 6)
        return {};
    std::vector<WayPoint> path;
    path.reserve(BoardGeometry::kPathLength);
    for (int e = 0; e < BoardGeometry::kPathLength; ++e) {
        const auto square = BoardGeometry::PathElement(q, e);
        const engine::Node* node =
            square.onRing ? mainWayPoints.GetChild(square.index) : column->GetChild(square.index);
        path.push_back(ReadSquare(*node, q));
    }
    return path;
}
