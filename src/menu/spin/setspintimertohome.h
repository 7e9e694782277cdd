#pragma once

#include "menu/spin/SpinCountdown.h"

// The home screen's spin countdown: it counts the server's interval (a day until it is known) from the
// last spin and writes "Next H:MM:SS" or "Spin is available" into the home's "SpinTimer" text, which
// the home's "spin" button reads. It picks up new spin dates from a login reply on its next frame.
// Lives as long as the home screen.
class setspintimertohome : public SpinCountdown {
public:
    static inline setspintimertohome* instance = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AfterGetTimeFromServer() override;

protected:
    void OnNoTimeLeft() override;
    void OnTimeLeft(const std::string& shown) override;
    void OnStatus(bool timeLeft) override;
};
