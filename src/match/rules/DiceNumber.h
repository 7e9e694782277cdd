#pragma once

// A dice result. The face shown and the number of steps a token moves are the value + 1.
enum class DiceNumber { ONE = 0, TWO = 1, THREE = 2, FOUR = 3, FIVE = 4, SIX = 5 };

namespace rules {

constexpr int Steps(DiceNumber dice) { return static_cast<int>(dice) + 1; }

}  // namespace rules
