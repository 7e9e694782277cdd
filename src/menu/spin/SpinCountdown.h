#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace engine {
class Application;
class Text;
}  // namespace engine

// What the home and the wheel countdowns share: an end time on the trusted clock, kept under
// "spinTimerEnd" when it is set, when the app pauses and when it quits; one repeating tick (0.1 s,
// then every second) that shows the time left; and a status check one second after each start. The
// subclasses say what "no time left" and "time left" show. Lives as long as its screen; the tick and
// the check end with it.
class SpinCountdown : public engine::Behaviour {
public:
    static constexpr const char* kTimerKey = "spinTimerEnd";
    static constexpr const char* kTick = "ShowTime";
    static constexpr int kDaySeconds = 86400;
    static constexpr const char* kAvailable = "Spin is available";

    int64_t timerEndTimestamp = 0;                // ms since 1970 (UTC) on the trusted clock
    std::chrono::milliseconds timerRemaining{0};  // end minus now, refreshed every frame
    int64_t remainingSeconds = 0;                 // whole seconds left at the last tick; 0 when done
    engine::Ref<engine::Text> timerText;

    // Restarts the countdown from the spin dates.
    virtual void AfterGetTimeFromServer() = 0;
    virtual void StartTimer(int timeToSet);
    void ShowTime();
    void checkTimerStatus();
    void WriteTimestamp(const std::string& key, int64_t time);
    int64_t ReadTimestamp(const std::string& key, int64_t defaultValue);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Hours within the day, minutes and seconds: 25 h show as "1:00:00".
    static std::string FormatTime(std::chrono::milliseconds remaining);
    // Sets the device's local time now as the moment the spin dates were read.
    static void StampCurrentSpinDate(engine::Application& app);

protected:
    int64_t Now() const;
    // The server's interval between spins, seconds; a day until "/getSettings" has named one.
    static int SpinInterval();
    // Whole seconds from the last spin to the moment the spin dates were read.
    static int64_t SecondsSinceLastSpin();

    virtual void OnNoTimeLeft() = 0;
    virtual void OnTimeLeft(const std::string& shown) = 0;
    virtual void OnStatus(bool timeLeft) = 0;

private:
    engine::Task CheckAfterOneSecond();
    void RefreshRemaining();
};
