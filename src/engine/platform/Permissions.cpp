#include "engine/platform/Permissions.h"

#include "engine/app/Application.h"

namespace engine {

std::optional<Permissions::State> Permissions::ParseState(std::string_view word) {
    if (word == "grant") return State::Granted;
    if (word == "deny") return State::Denied;
    if (word == "ask") return State::Ask;
    return std::nullopt;
}

bool Permissions::IsGranted(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() || it->second == State::Granted;
}

void Permissions::Request(const std::string& name, Answer answered) {
    queue_.push_back({name, std::move(answered)});
}

void Permissions::Step(Application& app) {
    if (dialog_) {
        Pending closing = std::move(*dialog_);
        dialog_.reset();
        auto it = states_.find(closing.name);
        if (it != states_.end() && it->second == State::Ask) it->second = State::Granted;
        const bool granted = IsGranted(closing.name);
        log_.Info("permission dialog " + closing.name + ": " + (granted ? "granted" : "denied"));
        app.NotifyFocus(true);
        if (closing.answered) closing.answered(granted);
        return;
    }
    while (!queue_.empty()) {
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        if (IsGranted(next.name)) {
            if (next.answered) next.answered(true);
            continue;
        }
        log_.Info("permission dialog " + next.name + " shown");
        dialog_ = std::move(next);
        app.NotifyFocus(false);
        return;
    }
}

}  // namespace engine
