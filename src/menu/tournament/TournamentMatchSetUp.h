#pragma once

#include <chrono>
#include <string>

struct MatchDetails;
struct Tournament;

// What PLAY hands to the match: the tournament's table set-up written into MatchDetails, amounts as
// whole numbers (fractions cut off). Stateless.
class TournamentMatchSetUp {
public:
    // `remaining`: the time left before the round's start (negative once it has started).
    static void Write(const Tournament& tournament, std::chrono::seconds remaining, MatchDetails& match);
    // fee × n less commission percent of it, in 32-bit floats, cut to a whole number.
    static std::string WinningAmount(float entryFee, int playersInRoom, float commission);
    static std::string WholeNumber(float amount);
};
