/*
 * Keeps poll callbacks in a shared list; a Handle holds its slot and a weak pointer to that list,
 * and releasing it takes the callback out.
 */
#include "engine/app/NetworkStep.h"

#include <algorithm>

namespace engine {

struct NetworkStep::Handle::Slot {
    std::function<void()> poll;
    bool removed = false;
};

NetworkStep::Handle& NetworkStep::Handle::operator=(Handle&& o) noexcept {
    if (this != &o) {
        Release();
        list_ = std::move(o.list_);
        slot_ = std::move(o.slot_);
    }
    return *this;
}

NetworkStep::Handle::~Handle() { Release(); }

void NetworkStep::Handle::Release() {
    if (!slot_) return;
    // Set before the erase because a Poll under way walks its own copy and can only notice the
    // flag.
    slot_->removed = true;
    // The lock fails if the NetworkStep was destroyed first.
    if (auto list = list_.lock()) std::erase(*list, slot_);
    slot_.reset();
}

NetworkStep::Handle NetworkStep::Add(std::function<void()> poll) {
    auto slot = std::make_shared<Handle::Slot>(Handle::Slot{std::move(poll)});
    slots_->push_back(slot);
    return Handle(slots_, slot);
}

void NetworkStep::Poll() {
    // A poller may add or remove pollers; walk a copy and skip the removed.
    auto slots = *slots_;
    for (auto& s : slots)
        if (!s->removed) s->poll();
}

}  // namespace engine
