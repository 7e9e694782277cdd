#pragma once

#include <functional>
#include <map>
#include <memory>

namespace engine {

// A notification with any number of listeners. Adding a listener returns a Connection that removes
// it when destroyed, so a listener kept as a member ends with its owner. Raising while listeners are
// added or removed is safe: the call walks a copy.
template <class... Args>
class Signal {
    using Listeners = std::map<uint64_t, std::function<void(Args...)>>;

public:
    class Connection {
    public:
        Connection() = default;
        Connection(Connection&& o) noexcept = default;
        Connection& operator=(Connection&& o) noexcept {
            if (this != &o) {
                Disconnect();
                listeners_ = std::move(o.listeners_);
                id_ = o.id_;
            }
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (auto list = listeners_.lock()) list->erase(id_);
            listeners_.reset();
        }

    private:
        friend class Signal;
        Connection(std::weak_ptr<Listeners> listeners, uint64_t id)
            : listeners_(std::move(listeners)), id_(id) {}
        std::weak_ptr<Listeners> listeners_;
        uint64_t id_ = 0;
    };

    [[nodiscard]] Connection Add(std::function<void(Args...)> listener) {
        const uint64_t id = nextId_++;
        listeners_->emplace(id, std::move(listener));
        return Connection(listeners_, id);
    }
    bool Empty() const { return listeners_->empty(); }
    void Raise(Args... args) const {
        const Listeners copy = *listeners_;
        for (const auto& [id, listener] : copy)
            if (listeners_->contains(id)) listener(args...);
    }

private:
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    uint64_t nextId_ = 1;
};

}  // namespace engine
