#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "InvariantCheck.h"
#include "match/rules/OfflineMatch.h"

namespace sim {

// What a set of matches adds up to; sums, so any split of the matches over threads gives the same.
struct SimTotals {
    long long matches = 0;
    long long rolls = 0;
    long long sixes = 0;
    long long ended = 0;
    std::array<long long, 4> firstPlaces{};  // by seat

    void Add(const SimTotals& other);
};

// One thread's share of a simulation: its own seat choosers and invariant check, playing whichever
// matches it is handed. Match m always plays on the dice of its own seed, so the report of a run does
// not depend on which thread played what. Lives for one run.
class SimWorker {
public:
    // kinds: the seat kinds of the kept seats, in seat order (each one MakeChooser knows).
    SimWorker(const std::vector<std::string>& kinds, bool quick, bool check, std::uint64_t seed);

    void Play(long long matchIndex);

    const SimTotals& Totals() const { return totals_; }
    const InvariantCheck& Check() const { return check_; }

    // The seed of one match of a run: well spread, so neighbouring matches share nothing.
    static std::uint64_t MatchSeed(std::uint64_t runSeed, long long matchIndex);

private:
    int players_;
    bool quick_;
    bool checking_;
    std::uint64_t seed_;
    std::vector<std::unique_ptr<rules::TokenChooser>> owned_;
    std::array<rules::TokenChooser*, 4> choosers_{};
    InvariantCheck check_;
    SimTotals totals_;
};

}  // namespace sim
