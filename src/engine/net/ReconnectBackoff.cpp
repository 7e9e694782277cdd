/*
 * Turns a count of attempts into the next waiting time, worked out in whole milliseconds and
 * returned in seconds.
 */
#include "engine/net/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace engine {

ReconnectBackoff::ReconnectBackoff(double firstDelaySeconds, double maxDelaySeconds,
                                   double randomizationFactor)
    : firstMs_(std::max(0.0, firstDelaySeconds * 1000.0)),
      maxMs_(std::max(0.0, maxDelaySeconds * 1000.0)),
      jitter_(std::clamp(randomizationFactor, 0.0, 1.0)) {}

double ReconnectBackoff::Next(double unitRandom) {
    double ms = firstMs_ * std::pow(2.0, attempts_);
    if (attempts_ < 1'000'000) ++attempts_;
    if (jitter_ > 0) {
        // With ms at 4000, jitter_ 0.5 and unitRandom 0.25 the deviation is 500; the first
        // decimal, 2, is even, so ms drops to 3500.
        const double deviation = std::floor(unitRandom * jitter_ * ms);
        const bool down = (static_cast<int>(std::floor(unitRandom * 10)) & 1) == 0;
        ms = down ? ms - deviation : ms + deviation;
    }
    return std::trunc(std::min(ms, maxMs_)) / 1000.0;
}

}  // namespace engine
