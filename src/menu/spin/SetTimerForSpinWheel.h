#pragma once

#include "engine/scene/Object.h"
#include "menu/spin/SpinCountdown.h"

class FortuneWheelScript;

// The wheel screen's countdown: it counts the server's interval from the last spin, shows the time
// left in its two texts, and switches spinning on when none is left and off while some is. Until
// "/getSettings" has named an interval it counts a day. Lives as long as the wheel screen.
class SetTimerForSpinWheel : public SpinCountdown {
public:
    static inline SetTimerForSpinWheel* instance = nullptr;

    int totalSec = kDaySeconds;  // the interval, seconds
    engine::Ref<engine::Text> timerText2;
    engine::Ref<FortuneWheelScript> wheel;

    void Awake() override;
    void OnDestroy() override;

    void AfterGetTimeFromServer() override;
    void StartTimer(int timeToSet) override;

protected:
    void OnNoTimeLeft() override;
    void OnTimeLeft(const std::string& shown) override;
    void OnStatus(bool timeLeft) override;

private:
    void ToggleSpinAvailable(bool isShow);
};
