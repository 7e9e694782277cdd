/*
 * Counts down to a stored end time. StartTimer fixes and saves the end, then a repeating tick runs
 * ShowTime, which passes the time left to the subclass hooks until none remains. The end is an
 * absolute moment, so time spent paused counts as well. Update refreshes timerRemaining between
 * ticks, while remainingSeconds changes at a tick.
 */
#include "menu/spin/SpinCountdown.h"

#include <cstdio>

#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "menu/login/LastSpinDate.h"
#include "menu/spin/BinaryDateText.h"

namespace {

constexpr double kFirstTick = 0.1;     // seconds
constexpr double kTickPeriod = 1.0;    // seconds
constexpr int kResumeWithoutEnd = 60;  // seconds counted when a resume finds no stored end

}  // namespace

int64_t SpinCountdown::Now() const { return App().TrustedTime().NowUnixMs(); }

int SpinCountdown::SpinInterval() {
    const int interval = GlobalGameManager::instance->TotalSeconds;
    return interval > 0 ? interval : kDaySeconds;
}

int64_t SpinCountdown::SecondsSinceLastSpin() {
    const GlobalGameManager& game = *GlobalGameManager::instance;
    return (game.currentSpinDatatime - game.lastSpinDatatime).count();
}

void SpinCountdown::StampCurrentSpinDate(engine::Application& app) {
    GlobalGameManager::instance->currentSpinDatatime =
        LastSpinDate::ToLocal(static_cast<std::time_t>(app.TrustedTime().DeviceNowUnixMs() / 1000));
}

void SpinCountdown::StartTimer(int timeToSet) {
    // Widened before the multiplication: in 32 bits, more than 2,147,483 s (about 24 days) would
    // overflow.
    timerEndTimestamp = Now() + int64_t{timeToSet} * 1000;
    WriteTimestamp(kTimerKey, timerEndTimestamp);
    RefreshRemaining();
    // One tick series: a restart replaces the running one.
    CancelInvoke(kTick);
    InvokeRepeating(kTick, kFirstTick, kTickPeriod, [this] { ShowTime(); });
}

void SpinCountdown::RefreshRemaining() {
    timerRemaining = std::chrono::milliseconds(timerEndTimestamp - Now());
}

void SpinCountdown::Update() { RefreshRemaining(); }

void SpinCountdown::ShowTime() {
    RefreshRemaining();
    // Cut to whole seconds: a 60 s countdown first shows 59, because the first tick comes after
    // 0.1 s, and the last 999 ms already count as none left.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(timerRemaining).count();
    if (left <= 0) {
        remainingSeconds = 0;
        // Stopped before the hook runs, so a hook that started a new countdown would keep its new
        // tick.
        CancelInvoke(kTick);
        OnNoTimeLeft();
        return;
    }
    remainingSeconds = left;
    OnTimeLeft(FormatTime(timerRemaining));
}

void SpinCountdown::checkTimerStatus() { StartCoroutine(CheckAfterOneSecond()); }

engine::Task SpinCountdown::CheckAfterOneSecond() {
    // The first tick comes 0.1 s after a start, so by the end of this wait remainingSeconds
    // belongs to the new countdown.
    co_await engine::WaitForSeconds{1.0};
    if (remainingSeconds > 0) App().Log().Info("True timer");
    OnStatus(remainingSeconds > 0);
}

std::string SpinCountdown::FormatTime(std::chrono::milliseconds remaining) {
    const int64_t total = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    char text[32];
    // 3,725,000 ms is 3725 s: 3725 / 3600 = 1 hour, 3725 / 60 % 60 = 2 minutes and 3725 % 60 = 5
    // seconds, shown as "1:02:05".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

void SpinCountdown::WriteTimestamp(const std::string& key, int64_t time) {
    App().Prefs().SetString(key, BinaryDateText::Write(time));
    App().Prefs().Save();
}

int64_t SpinCountdown::ReadTimestamp(const std::string& key, int64_t defaultValue) {
    // A missing key reads as "0", which BinaryDateText::Read rejects, so the default is returned.
    return BinaryDateText::Read(App().Prefs().GetString(key, "0")).value_or(defaultValue);
}

void SpinCountdown::OnApplicationPause(bool paused) {
    if (paused) WriteTimestamp(kTimerKey, timerEndTimestamp);
    else timerEndTimestamp = ReadTimestamp(kTimerKey, Now() + kResumeWithoutEnd * 1000);
}

void SpinCountdown::OnApplicationQuit() { WriteTimestamp(kTimerKey, timerEndTimestamp); }
