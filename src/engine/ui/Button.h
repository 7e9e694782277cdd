#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

// A tappable button. eventName names the action it is bound to, so scripts can press it by name.
class Button : public Selectable {
public:
    std::string eventName;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Binds the button to an event name and the handler that receives it.
    void Bind(std::string event, std::function<void(const std::string&)> handler);
    void Click() override;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
