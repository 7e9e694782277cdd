#include "engine/ui/Button.h"

namespace engine {

void Button::Bind(std::string event, std::function<void(const std::string&)> handler) {
    eventName = event;
    AddListener([handler = std::move(handler), event = std::move(event)] { handler(event); });
}

void Button::Click() {
    if (!CanOperate()) return;
    // A listener may clear or add listeners; run the ones registered at the tap.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

}  // namespace engine
