#pragma once

#include "engine/app/Random.h"
#include "match/rules/DiceNumber.h"

namespace rules {

// The dice odds of every roll made on this device. A six comes 6 times in 20, 3 in 20 while the
// server's bot flag is set and the seat has a token out, and never right after the seat's own six.
class DiceRoller {
public:
    // sixesInRow is the seat's count of sixes in a row; a forced non-six takes one off.
    // Inline: a simulated match rolls hundreds of times.
    static DiceNumber Roll(engine::Random& random, int& sixesInRow, bool isBotWinner, bool hasTokenOut) {
        // One draw of 0..99 is two independent uniform ones: 0..19 for the six and 0..4 for the face.
        const int hundred = random.Range(0, 100);
        const auto oneToFive = static_cast<DiceNumber>(hundred % 5);
        if (sixesInRow > 0) {
            --sixesInRow;
            return oneToFive;
        }
        const int twenty = hundred / 5;
        const bool six = (isBotWinner && hasTokenOut) ? twenty < 3 : twenty < 6;
        if (six) {
            ++sixesInRow;
            return DiceNumber::SIX;
        }
        return oneToFive;
    }
};

}  // namespace rules
