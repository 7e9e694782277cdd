#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Wall-clock time the player cannot move by changing the device's clock: the last server time seen,
// carried forward by the monotonic clock. Before any server time it falls back to the device's clock
// (and says so through HasServerTime).
class TrustedClock {
public:
    using Monotonic = std::function<std::chrono::steady_clock::time_point()>;

    TrustedClock();
    explicit TrustedClock(Monotonic monotonic);

    // A server's time, in milliseconds since 1970 (UTC).
    void OnServerTime(int64_t unixMs);
    bool HasServerTime() const { return anchored_; }
    int64_t NowUnixMs() const;

private:
    Monotonic monotonic_;
    bool anchored_ = false;
    int64_t anchorUnixMs_ = 0;
    std::chrono::steady_clock::time_point anchorMonotonic_;
};

}  // namespace engine
