#include "match/rules/DiceRoller.h"

#include "engine/app/Random.h"

namespace rules {

DiceNumber DiceRoller::Roll(engine::Random& random, int& sixesInRow, bool isBotWinner, bool hasTokenOut) {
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

}  // namespace rules
