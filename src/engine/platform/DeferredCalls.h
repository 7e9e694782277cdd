#pragma once

#include <functional>
#include <vector>

namespace engine {

// Calls the platform stand-ins owe their callers (a permission answer, a picked file, a login profile),
// run in the frame's platform step, so no callback ever runs inside the call that asked for it.
class DeferredCalls {
public:
    void Post(std::function<void()> call) { queue_.push_back(std::move(call)); }
    // Runs what was posted before this step; calls posted meanwhile wait for the next one.
    void Run() {
        auto calls = std::move(queue_);
        queue_.clear();
        for (auto& call : calls) call();
    }

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
