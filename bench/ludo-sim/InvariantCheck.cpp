/*
 * Checks a stream of match events against the rules and counts what does not fit. Calls must come
 * as BeginMatch, then the events, then EndMatch, because events are judged against state that
 * BeginMatch resets: each seat's last roll, the finishers so far and the board of the latest move.
 * The violation count and the saved messages outlive a match and add up until Merge joins them
 * with another check's.
 */
#include "InvariantCheck.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::size_t kReported = 5;
}  // namespace

void InvariantCheck::BeginMatch(long long matchIndex) {
    match_ = matchIndex;
    lastWasSix_ = {};
    finished_.clear();
    // The pointer refers to the previous match's board, so it is dropped before the next match
    // reports anything.
    board_ = nullptr;
}

void InvariantCheck::EndMatch(const rules::MatchResult& result) {
    if (!result.ended) Fail("did not end within the roll limit");
    if (result.winners != finished_) Fail("winners differ from the finishing order");
}

void InvariantCheck::OnRoll(int seat, DiceNumber dice) {
    const bool six = dice == DiceNumber::SIX;
    if (six && lastWasSix_[seat]) Fail("seat " + std::to_string(seat) + " rolled two sixes in a row");
    lastWasSix_[seat] = six;
}

void InvariantCheck::OnMove(const rules::BoardState& board, int, int, const rules::MoveOutcome&) {
    board_ = &board;
    for (int s = 0; s < 4; ++s)
        for (const auto& t : board.seats[s].tokens)
            if (t.pos < 0 || t.pos > rules::BoardGeometry::kEndPos)
                Fail("seat " + std::to_string(s) + " token at " + std::to_string(t.pos));
}

void InvariantCheck::OnFinished(int seat) {
    if (std::find(finished_.begin(), finished_.end(), seat) != finished_.end())
        Fail("seat " + std::to_string(seat) + " finished twice");
    // Before the first move there is no board to look at, so this test is skipped.
    if (board_ && !board_->seats[seat].AllHome()) Fail("seat " + std::to_string(seat) + " finished early");
    finished_.push_back(seat);
}

void InvariantCheck::Merge(const InvariantCheck& other) {
    violations_ += other.violations_;
    first_.insert(first_.end(), other.first_.begin(), other.first_.end());
    KeepEarliest();
}

std::vector<std::string> InvariantCheck::FirstViolations() const {
    std::vector<std::string> lines;
    for (const auto& v : first_) lines.push_back("match " + std::to_string(v.match) + ": " + v.what);
    return lines;
}

void InvariantCheck::Fail(std::string what) {
    ++violations_;
    // A check fed matches in rising order keeps its earliest messages here.
    if (first_.size() < kReported) first_.push_back({match_, std::move(what)});
}

void InvariantCheck::KeepEarliest() {
    // The sort is stable, so messages of one match stay in the order they were raised.
    std::stable_sort(first_.begin(), first_.end(),
                     [](const Violation& a, const Violation& b) { return a.match < b.match; });
    if (first_.size() > kReported) first_.resize(kReported);
}

}  // namespace sim
