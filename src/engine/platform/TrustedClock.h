#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Wall-clock time the player cannot move by changing the device's clock. At first use it takes the
// device's clock once and from then on carries it by the monotonic clock; a server time, when one is
// seen, replaces that anchor. The Application feeds it the frame clock, so headless runs follow
// virtual time and windowed runs the steady clock.
class TrustedClock {
public:
    using Monotonic = std::function<std::chrono::steady_clock::time_point()>;
    using DeviceClock = std::function<int64_t()>;  // the device's clock, ms since 1970 (UTC)

    TrustedClock();
    explicit TrustedClock(Monotonic monotonic, DeviceClock device = SystemClockMs);

    // A server's time, in milliseconds since 1970 (UTC).
    void OnServerTime(int64_t unixMs);
    bool HasServerTime() const { return fromServer_; }
    int64_t NowUnixMs() const;
    // The device's own clock, which the player may have set to anything.
    int64_t DeviceNowUnixMs() const { return device_(); }

    static int64_t SystemClockMs();

private:
    void Anchor(int64_t unixMs) const;

    Monotonic monotonic_;
    DeviceClock device_;
    bool fromServer_ = false;
    mutable bool anchored_ = false;
    mutable int64_t anchorUnixMs_ = 0;
    mutable std::chrono::steady_clock::time_point anchorMonotonic_;
};

}  // namespace engine
