/*
 * Keeps delayed calls as heap entries, with due times counted from the last Run() or SetNow().
 * Cancelling marks an entry, and Run() erases marked ones after its loop, so a call may cancel
 * itself or others while it runs.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // absorbs rounding of frame times against due times
}

void Scheduler::Invoke(Behaviour& owner, std::string name, double delay, std::function<void()> call) {
    entries_.push_back(std::make_unique<Entry>(
        Entry{&owner, &owner, std::move(name), now_ + std::max(0.0, delay), 0.0, std::move(call)}));
}

void Scheduler::InvokeRepeating(Behaviour& owner, std::string name, double delay, double period,
                                std::function<void()> call) {
    entries_.push_back(std::make_unique<Entry>(
        Entry{&owner, &owner, std::move(name), now_ + std::max(0.0, delay), period, std::move(call)}));
}

void Scheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->ownerKey == &owner && e->name == name) e->cancelled = true;
}

void Scheduler::CancelAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->ownerKey == &owner) e->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->cancelled && e->ownerKey == &owner && e->name == name && e->owner;
    });
}

void Scheduler::Run(double now) {
    now_ = now;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        // At 30 fps, a delay of 0.2 set at 0.1 s is due at 0.30000000000000004, while frame 9 is
        // at 0.3; the tolerance keeps it from slipping a frame.
        if (e->cancelled || e->due > now + kTimeEpsilon) continue;
        if (!e->owner) {
            e->cancelled = true;
            continue;
        }
        // Done before the call, so a one-shot can schedule its own name again. A repeating call
        // runs once per step even when late: due 1.0, period 0.5 and now 2.2 leave 1.5, which runs
        // in the next step.
        if (e->period > 0) {
            e->due += e->period;
        } else {
            e->cancelled = true;
        }
        // The call may add entries (reallocating the vector); the Entry itself stays put.
        e->call();
    }
    std::erase_if(entries_, [](const auto& e) { return e->cancelled; });
}

}  // namespace engine
