#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Frame time of the application. Virtual mode advances exactly one frame period per frame, as fast as
// the machine goes (headless tests); real mode paces frames by the wall clock.
class Clock {
public:
    explicit Clock(int framesPerSecond = 30, bool realTime = false);

    // Advances to the next frame; in real mode sleeps until the frame is due.
    void Tick();
    void SetRealTime(bool on);
    bool RealTime() const { return realTime_; }

    double Time() const { return time_; }           // seconds since start
    float DeltaTime() const { return deltaTime_; }  // seconds since the previous frame
    uint64_t FrameCount() const { return frameCount_; }
    int FramesPerSecond() const { return fps_; }
    double FramePeriod() const { return 1.0 / fps_; }

private:
    using WallClock = std::chrono::steady_clock;

    int fps_;
    bool realTime_;
    double time_ = 0;
    float deltaTime_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t virtualFrames_ = 0;  // frames counted since the last switch to virtual time
    double virtualBase_ = 0;      // time at that switch
    WallClock::time_point wallBase_;
    double wallBaseTime_ = 0;
};

}  // namespace engine
