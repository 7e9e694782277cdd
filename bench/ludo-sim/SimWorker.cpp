/*
 * Plays single matches and adds their results to running totals. The constructor turns the kind
 * names into one chooser per kept seat, and Play builds a fresh match and random source for each
 * index. When checking is on, the invariant check watches the same match and is opened and closed
 * around it.
 */
#include "SimWorker.h"

#include "SeatChoosers.h"
#include "engine/app/Random.h"
#include "match/rules/Seating.h"

namespace sim {

namespace {

constexpr int kMaxRolls = 20000;  // a match still running after this many rolls counts as not ending

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SimTotals::Add(const SimTotals& other) {
    matches += other.matches;
    rolls += other.rolls;
    sixes += other.sixes;
    ended += other.ended;
    for (int seat = 0; seat < 4; ++seat) firstPlaces[seat] += other.firstPlaces[seat];
}

SimWorker::SimWorker(const std::vector<std::string>& kinds, bool quick, bool check, std::uint64_t seed)
    : players_(static_cast<int>(kinds.size())), quick_(quick), checking_(check), seed_(seed) {
    const auto present = rules::Seating::PresentSeats(players_, false, 0);
    for (int seat = 0, next = 0; seat < 4; ++seat) {
        if (!present[seat]) continue;
        // next counts kinds, not seats, so an empty seat uses up no kind and its chooser stays
        // null.
        owned_.push_back(MakeChooser(kinds[next++]));
        choosers_[seat] = owned_.back().get();
    }
}

std::uint64_t SimWorker::MatchSeed(std::uint64_t runSeed, long long matchIndex) {
    // The run seed is mixed before the index is added; a plain sum would give run 1, match 2 and
    // run 2, match 1 the same dice.
    return Mix(Mix(runSeed) + static_cast<std::uint64_t>(matchIndex));
}

void SimWorker::Play(long long matchIndex) {
    engine::Random random(MatchSeed(seed_, matchIndex));
    rules::OfflineMatch match(players_, quick_, choosers_);
    if (checking_) check_.BeginMatch(matchIndex);
    const auto result = match.Play(random, kMaxRolls, checking_ ? &check_ : nullptr);
    if (checking_) check_.EndMatch(result);
    ++totals_.matches;
    totals_.rolls += result.rolls;
    totals_.sixes += result.sixes;
    totals_.ended += result.ended;
    if (!result.winners.empty()) ++totals_.firstPlaces[result.winners.front()];
}

}  // namespace sim
