#pragma once

namespace engine {

// Delays between reconnection attempts, as the reference Socket.IO client computes them: the first
// delay doubled per attempt, moved up or down by a random share (the randomization factor), capped.
class ReconnectBackoff {
public:
    ReconnectBackoff(double firstDelaySeconds, double maxDelaySeconds, double randomizationFactor);

    // The delay before the next attempt, which it counts; unitRandom is uniform in [0, 1).
    double Next(double unitRandom);
    int Attempts() const { return attempts_; }
    void Reset() { attempts_ = 0; }

private:
    double firstMs_;
    double maxMs_;
    double jitter_;
    int attempts_ = 0;
};

}  // namespace engine
