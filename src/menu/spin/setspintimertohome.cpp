#include "menu/spin/setspintimertohome.h"

#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/ui/Text.h"

void setspintimertohome::Awake() {
    App().Log().Info("home spin countdown created");
    instance = this;
}

void setspintimertohome::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void setspintimertohome::Start() {
    // No login reply and no wheel since launch: nothing to count from yet.
    if (GlobalGameManager::instance->currentSpinDatatime == std::chrono::local_seconds{}) return;
    StampCurrentSpinDate(App());
    AfterGetTimeFromServer();
}

void setspintimertohome::Update() {
    SpinCountdown::Update();
    GlobalGameManager& game = *GlobalGameManager::instance;
    if (!game.spintimeset) return;
    game.spintimeset = false;
    AfterGetTimeFromServer();
}

void setspintimertohome::AfterGetTimeFromServer() {
    // The interval the server enforces, so the home opens the wheel exactly when a spin is allowed.
    const int interval = SpinInterval();
    const int64_t elapsed = SecondsSinceLastSpin();
    StartTimer(elapsed > interval ? 0 : static_cast<int>(interval - elapsed));
    checkTimerStatus();
}

void setspintimertohome::OnNoTimeLeft() {
    if (timerText) timerText->SetText(kAvailable);
}

void setspintimertohome::OnTimeLeft(const std::string& shown) {
    if (timerText) timerText->SetText("Next " + shown);
}

void setspintimertohome::OnStatus(bool timeLeft) {
    if (!timeLeft && timerText) timerText->SetText(kAvailable);
}
