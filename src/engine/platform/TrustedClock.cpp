#include "engine/platform/TrustedClock.h"

namespace engine {

TrustedClock::TrustedClock() : TrustedClock([] { return std::chrono::steady_clock::now(); }) {}

TrustedClock::TrustedClock(Monotonic monotonic) : monotonic_(std::move(monotonic)) {}

void TrustedClock::OnServerTime(int64_t unixMs) {
    anchored_ = true;
    anchorUnixMs_ = unixMs;
    anchorMonotonic_ = monotonic_();
}

int64_t TrustedClock::NowUnixMs() const {
    using namespace std::chrono;
    if (!anchored_) return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return anchorUnixMs_ + duration_cast<milliseconds>(monotonic_() - anchorMonotonic_).count();
}

}  // namespace engine
