#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The frame's network step: every registered poller runs once per frame (HTTP completions, socket
// events). A poller stays registered while its Handle lives, so it ends with its owner.
class NetworkStep {
public:
    class Handle {
    public:
        Handle() = default;
        Handle(Handle&&) noexcept = default;
        Handle& operator=(Handle&&) noexcept;
        ~Handle();

    private:
        friend class NetworkStep;
        struct Slot;
        Handle(std::weak_ptr<std::vector<std::shared_ptr<Slot>>> list, std::shared_ptr<Slot> slot)
            : list_(std::move(list)), slot_(std::move(slot)) {}
        void Release();
        std::weak_ptr<std::vector<std::shared_ptr<Slot>>> list_;
        std::shared_ptr<Slot> slot_;
    };

    [[nodiscard]] Handle Add(std::function<void()> poll);
    void Poll();

private:
    using Slots = std::vector<std::shared_ptr<Handle::Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine
