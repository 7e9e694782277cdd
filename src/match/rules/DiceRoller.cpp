#include "match/rules/DiceRoller.h"

#include "engine/app/Random.h"

namespace rules {

namespace {
DiceNumber OneToFive(engine::Random& random) { return static_cast<DiceNumber>(random.Range(0, 5)); }
}  // namespace

DiceNumber DiceRoller::Roll(engine::Random& random, int& sixesInRow, bool isBotWinner, bool hasTokenOut) {
    if (sixesInRow > 0) {
        --sixesInRow;
        return OneToFive(random);
    }
    const int r = random.Range(0, 20);
    const bool six = (isBotWinner && hasTokenOut) ? r < 3 : r < 6;
    if (six) {
        ++sixesInRow;
        return DiceNumber::SIX;
    }
    return OneToFive(random);
}

}  // namespace rules
