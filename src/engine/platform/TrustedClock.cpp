#include "engine/platform/TrustedClock.h"

namespace engine {

TrustedClock::TrustedClock() : TrustedClock([] { return std::chrono::steady_clock::now(); }) {}

TrustedClock::TrustedClock(Monotonic monotonic, DeviceClock device)
    : monotonic_(std::move(monotonic)), device_(std::move(device)) {}

int64_t TrustedClock::SystemClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void TrustedClock::Anchor(int64_t unixMs) const {
    anchored_ = true;
    anchorUnixMs_ = unixMs;
    anchorMonotonic_ = monotonic_();
}

void TrustedClock::OnServerTime(int64_t unixMs) {
    fromServer_ = true;
    Anchor(unixMs);
}

int64_t TrustedClock::NowUnixMs() const {
    using namespace std::chrono;
    if (!anchored_) Anchor(device_());
    return anchorUnixMs_ + duration_cast<milliseconds>(monotonic_() - anchorMonotonic_).count();
}

}  // namespace engine
