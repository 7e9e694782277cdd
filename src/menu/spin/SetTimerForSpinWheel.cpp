/*
 * Ties the shared countdown to the wheel: the SpinCountdown hooks become calls that allow or
 * forbid spinning, passed on through ToggleSpinAvailable. AfterGetTimeFromServer starts the count
 * from the spin dates, while the wheel calls StartTimer directly once a prize is shown.
 */
#include "menu/spin/SetTimerForSpinWheel.h"

#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "menu/spin/FortuneWheelScript.h"

void SetTimerForSpinWheel::Awake() {
    instance = this;
    // Taken at creation, before the wheel's first reply starts the countdown.
    totalSec = SpinInterval();
}

void SetTimerForSpinWheel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SetTimerForSpinWheel::AfterGetTimeFromServer() {
    const int64_t elapsed = SecondsSinceLastSpin();
    // With a day's interval and 3600 s elapsed, 82800 s remain; an interval already past gives 0,
    // so the first tick reports no time left.
    StartTimer(totalSec < elapsed ? 0 : static_cast<int>(totalSec - elapsed));
    checkTimerStatus();
}

void SetTimerForSpinWheel::StartTimer(int timeToSet) {
    App().Log().Info("Enter in start timer....");
    // Tests the seconds of the previous countdown; those of the new one are set at its first tick.
    if (remainingSeconds > 0) ToggleSpinAvailable(false);
    SpinCountdown::StartTimer(timeToSet);
}

void SetTimerForSpinWheel::ToggleSpinAvailable(bool isShow) {
    if (wheel) wheel->ToggleSpinAvailable(isShow);
}

void SetTimerForSpinWheel::OnNoTimeLeft() { ToggleSpinAvailable(true); }

void SetTimerForSpinWheel::OnTimeLeft(const std::string& shown) {
    ToggleSpinAvailable(false);
    if (timerText) timerText->SetText("NextNext Spin - " + shown);
    if (timerText2) timerText2->SetText("Next Spin - " + shown);
}

void SetTimerForSpinWheel::OnStatus(bool timeLeft) { ToggleSpinAvailable(!timeLeft); }
