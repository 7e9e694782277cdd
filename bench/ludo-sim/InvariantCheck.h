#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/rules/OfflineMatch.h"

namespace sim {

// Watches one match at a time and records what breaks the rules: a position outside 0..57, a seat's
// two sixes in a row, a finisher without all tokens home or named twice, winners out of order, a match
// that does not end. Each simulator thread has its own; Merge gathers them into one report.
class InvariantCheck : public rules::MatchObserver {
public:
    void BeginMatch(long long matchIndex);
    void EndMatch(const rules::MatchResult& result);

    void OnRoll(int seat, DiceNumber dice) override;
    void OnMove(const rules::BoardState& board, int seat, int token,
                const rules::MoveOutcome& outcome) override;
    void OnFinished(int seat) override;

    // Adds another check's violations, keeping those of the earliest matches whatever thread saw them.
    void Merge(const InvariantCheck& other);

    long long Violations() const { return violations_; }
    std::vector<std::string> FirstViolations() const;

private:
    struct Violation {
        long long match;
        std::string what;
    };
    void Fail(std::string what);
    void KeepEarliest();

    std::array<bool, 4> lastWasSix_{};
    std::vector<int> finished_;
    const rules::BoardState* board_ = nullptr;
    long long violations_ = 0;
    long long match_ = 0;
    std::vector<Violation> first_;  // the first few, for the report
};

}  // namespace sim
