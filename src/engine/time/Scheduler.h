#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;

// Named delayed and repeating calls per behaviour. A call runs in the scheduler step of the first frame
// whose time has reached it; a repeating call keeps its phase (next = previous due + period). All of a
// behaviour's calls are cancelled when it is destroyed, and a call whose owner is gone never runs.
class Scheduler {
public:
    void Invoke(Behaviour& owner, std::string name, double delay, std::function<void()> call);
    void InvokeRepeating(Behaviour& owner, std::string name, double delay, double period,
                         std::function<void()> call);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, std::string_view name) const;

    void SetNow(double now) { now_ = now; }
    // Runs what is due at `now`; calls added while running wait for the next step.
    void Run(double now);
    size_t PendingCount() const { return entries_.size(); }

private:
    struct Entry {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;  // identity for cancel; never dereferenced
        std::string name;
        double due;
        double period;  // <= 0: runs once
        std::function<void()> call;
        bool cancelled = false;
    };

    double now_ = 0;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
