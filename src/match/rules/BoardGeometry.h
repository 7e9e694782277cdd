#pragma once

#include <initializer_list>

namespace rules {

namespace geometry_detail {
constexpr unsigned long long Bits(std::initializer_list<int> positions) {
    unsigned long long m = 0;
    for (int p : positions) m |= 1ull << p;
    return m;
}
constexpr unsigned long long Range(int from, int to) {
    unsigned long long m = 0;
    for (int p = from; p <= to; ++p) m |= 1ull << p;
    return m;
}
}  // namespace geometry_detail

// Where a square of a seat's path lies in the scene: a ring square (child of the ring parent) or a square
// of a home column (child `index` of the home-column parent of `quadrant`).
struct PathSquare {
    bool onRing = true;
    int index = 0;
    int quadrant = 0;
};

// The fixed geometry of the board: seats, quadrants, the relative-to-global mapping, safe squares,
// lanes and ring distances. Pure functions; every board component and the simulator ask these.
class BoardGeometry {
public:
    static constexpr int kRingSquares = 52;      // squares of the shared ring
    static constexpr int kQuadrantSquares = 13;  // ring squares per quadrant
    static constexpr int kLastRingPos = 51;      // last relative position on the ring
    static constexpr int kEndPos = 57;           // relative position of home
    static constexpr int kPathLength = 57;       // path elements per seat
    static constexpr int kSeats = 4;
    static constexpr int kTokensPerSeat = 4;

    // Seat 1 sits in quadrant 3 and seat 3 in quadrant 1, so tokens pass the seats in the order 0, 3, 2, 1.
    static constexpr int SeatQuadrant(int seat) { return seat == 1 ? 3 : seat == 3 ? 1 : seat; }
    static constexpr int SeatGlobalValue(int seat) { return SeatQuadrant(seat) * kQuadrantSquares; }
    static constexpr int SeatColor(int chosenColor, int seat) { return (chosenColor + seat) % kSeats; }

    // Global position 1..52 of a relative position on the ring, -1 in the yard, home column or home.
    static constexpr int GlobalPosition(int relativePos, int globalValue) {
        if (relativePos < 1 || relativePos > kLastRingPos) return -1;
        const int g = relativePos + globalValue;
        return g > kRingSquares ? g - kRingSquares : g;
    }

    // Safe by relative position: the home column and home, or one of the eight star and start squares.
    // The set repeats every quadrant, so the same numbers are the safe global positions.
    static constexpr bool IsSafe(int relativePos) {
        if (relativePos > kLastRingPos) return true;
        if (relativePos < 0) return false;
        return (kSafeMask >> relativePos) & 1u;
    }

    // Squares from token A to token B along the ring, -1 when either is off the ring.
    static constexpr int RingDistance(int fromGlobal, int toGlobal) {
        if (fromGlobal < 1 || toGlobal < 1) return -1;
        const int d = toGlobal - fromGlobal;
        return d < 0 ? d + kRingSquares : d;
    }

    // Lane of tokens sharing a ring square (global 1..52) or a home column of a seat's quadrant.
    static constexpr bool IsHorizontalRingLane(int globalPos) {
        return globalPos >= 1 && globalPos <= kRingSquares && ((kHorizontalLaneMask >> globalPos) & 1u);
    }
    static constexpr bool IsHorizontalHomeLane(int globalValue) {
        return globalValue == 0 || globalValue == 26;
    }

    // Path element 0..56 of the seat in quadrant q: 51 ring squares from the quadrant's first, then
    // the five home-column squares and home.
    static constexpr PathSquare PathElement(int quadrant, int element) {
        if (element < kLastRingPos)
            return {true, (quadrant * kQuadrantSquares + element) % kRingSquares, quadrant};
        return {false, element - kLastRingPos, quadrant};
    }

private:
    static constexpr unsigned long long kSafeMask = geometry_detail::Bits({1, 9, 14, 22, 27, 35, 40, 48});
    static constexpr unsigned long long kHorizontalLaneMask =
        geometry_detail::Range(1, 5) | geometry_detail::Range(11, 13) | geometry_detail::Range(19, 24) |
        geometry_detail::Range(26, 31) | geometry_detail::Range(37, 39) | geometry_detail::Range(45, 50) |
        geometry_detail::Bits({52});
};

}  // namespace rules
