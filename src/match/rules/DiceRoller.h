#pragma once

#include "match/rules/DiceNumber.h"

namespace engine {
class Random;
}

namespace rules {

// The dice odds of every roll made on this device. A six comes 6 times in 20, 3 in 20 while the
// server's bot flag is set and the seat has a token out, and never right after the seat's own six.
class DiceRoller {
public:
    // sixesInRow is the seat's count of sixes in a row; a forced non-six takes one off.
    static DiceNumber Roll(engine::Random& random, int& sixesInRow, bool isBotWinner, bool hasTokenOut);
};

}  // namespace rules
