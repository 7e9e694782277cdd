#pragma once

#include "match/rules/BoardGeometry.h"
#include "match/rules/DiceNumber.h"

namespace rules {

// How a landing square is judged once a forward move ends.
enum class Landing { Home, HomeColumn, Safe, Contested };

// Which foreign tokens on the landing square are sent back: [first, first + count) of the list in seat
// order, then token id order.
struct Kills {
    int first = 0;
    int count = 0;
};

// The move rules of one token: may it move with a dice result, where each step takes it, how its
// landing is judged, who is killed there, and whether its player plays again.
class MoveRules {
public:
    // atYardSpot: the token is drawn on its yard spot (a killed token in a timer game is not, although
    // its position is 0). quickSix: the seat is on the quick path and so is the token, which lets a SIX
    // move it from the start of its home column.
    static bool IsMovable(int pos, DiceNumber dice, bool atYardSpot, bool quickSix) {
        if (dice == DiceNumber::SIX)
            return pos <= BoardGeometry::kLastRingPos || (quickSix && pos <= BoardGeometry::kLastRingPos + 1);
        return !atYardSpot && pos + Steps(dice) <= BoardGeometry::kEndPos;
    }

    // Steps of a forward move: one out of the yard, whatever the dice showed.
    static int StepsToMove(int pos, DiceNumber dice) { return pos == 0 ? 1 : Steps(dice); }

    // The path element the next step goes to (the position becomes element + 1), or -1 when the step
    // does nothing. On the quick path a token at home with steps left goes on from its first square.
    static int NextStepElement(int pos, bool quickSeat, bool tokenOnQuickPath) {
        if (quickSeat && tokenOnQuickPath && pos == BoardGeometry::kPathLength) pos = 0;
        return pos < 0 || pos >= BoardGeometry::kPathLength ? -1 : pos;
    }

    static Landing JudgeLanding(int pos) {
        if (pos >= BoardGeometry::kEndPos) return Landing::Home;
        if (pos > BoardGeometry::kLastRingPos) return Landing::HomeColumn;
        return BoardGeometry::IsSafe(pos) ? Landing::Safe : Landing::Contested;
    }
    // n foreign tokens on a contested square: one is killed, two protect each other, of three only the
    // first falls, four or more all fall.
    static Kills KillsAmong(int foreignTokens) {
        if (foreignTokens == 1 || foreignTokens == 3) return {0, 1};
        if (foreignTokens >= 4) return {0, foreignTokens};
        return {};
    }
    // Another turn after a six, a kill or a token brought home; never when nothing moved or the player
    // has just brought the last token home.
    static bool PlaysAgain(DiceNumber dice, bool killed, bool broughtHome, bool nothingMoved, bool finished) {
        if (nothingMoved || finished) return false;
        return dice == DiceNumber::SIX || killed || broughtHome;
    }
};

}  // namespace rules
