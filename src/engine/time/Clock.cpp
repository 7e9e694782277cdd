/*
 * Computes time from an anchor plus a frame count or elapsed wall time; SetRealTime() resets the
 * anchors, so switching modes continues from the current time without a jump.
 */
#include "engine/time/Clock.h"

#include <thread>

namespace engine {

Clock::Clock(int framesPerSecond, bool realTime) : fps_(framesPerSecond), realTime_(false) {
    SetRealTime(realTime);
}

void Clock::SetRealTime(bool on) {
    realTime_ = on;
    virtualBase_ = time_;
    virtualFrames_ = 0;
    wallBase_ = WallClock::now();
    wallBaseTime_ = time_;
}

void Clock::Tick() {
    const double previous = time_;
    ++frameCount_;
    if (realTime_) {
        // Counts from the previous frame's actual time, so lateness is not caught up: at 30 fps, a
        // frame at 0.050 s makes the next one due at 0.083 s.
        const double due = previous + FramePeriod();
        const auto dueWall = wallBase_ + std::chrono::duration_cast<WallClock::duration>(
                                             std::chrono::duration<double>(due - wallBaseTime_));
        if (dueWall > WallClock::now()) std::this_thread::sleep_until(dueWall);
        time_ = wallBaseTime_ + std::chrono::duration<double>(WallClock::now() - wallBase_).count();
    } else {
        // Counted, not summed, so that N frames are exactly N/fps seconds.
        ++virtualFrames_;
        time_ = virtualBase_ + static_cast<double>(virtualFrames_) / fps_;
    }
    deltaTime_ = static_cast<float>(time_ - previous);
}

}  // namespace engine
