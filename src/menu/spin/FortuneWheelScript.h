#pragma once

#include <array>
#include <string>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "menu/spin/SpinPrizeClaim.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class SetTimerForSpinWheel;

// The daily spin wheel, component of the menu screen SpinWheel (19). It turns the wheel to a segment
// drawn on the phone, shows the prize and claims it once through "/transferamount"; its countdown
// switches spinning on and off. "ok" counts only while a prize waits to be claimed, "close" only on
// the wheel panel. Lives as long as its screen; a claim in flight is settled by the menu even when the
// wheel has gone, other replies to a closed wheel are dropped.
class FortuneWheelScript : public engine::Behaviour {
public:
    static constexpr int TOTAL_COLUMNS_IN_WHEEL = 12;
    static constexpr int numberOfRounds = 10;
    static constexpr double duration = 6.0;  // seconds
    static constexpr const char* kBetterLuck = "Better Luck Next Time!";
    static constexpr const char* kWheelSound = "SpinWheel";  // the clip bg_music plays
    static constexpr std::array<const char*, TOTAL_COLUMNS_IN_WHEEL> kPrizes = {
        "0", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6"};

    static inline FortuneWheelScript* instance = nullptr;

    // Template references.
    engine::Ref<engine::Node>
        wheel;  // turns about its centre; segment i sits i × 30° anticlockwise of the top
    std::array<engine::Ref<engine::Text>, TOTAL_COLUMNS_IN_WHEEL> allPrize;  // segment labels, in order
    engine::Ref<engine::Node> spinWheel;                                     // the wheel panel
    engine::Ref<engine::Node> message;  // the prize panel: "popup/pnl/coin/Text", "popup/Text"
    engine::Ref<engine::AudioSource> bg_music;
    engine::Ref<SetTimerForSpinWheel> countdown;

    float inititalWheelRotation = 0;  // degrees
    int columnIndex = 0;
    std::string winPrize;
    float amountWin = 0;
    bool isSpinning = false;
    bool isSpinAvailable = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void ToggleSpinAvailable(bool isShow);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);
    void Spin();
    // The prize waits for "ok", or its claim is on its way.
    bool PrizeUnclaimed() const { return claim_ == Claim::Waiting; }
    bool ClaimInFlight() const { return claim_ == Claim::Sending; }

    // The text of an amount as the prize panel shows it: "1.5", "6", "0".
    static std::string AmountText(float amount);

private:
    enum class Claim { None, Waiting, Sending, Done };

    void OnSpinEnd();
    void ShowPrize();
    void ClaimPrize();
    void SetLabels();
    static void SettleClaim(engine::Ref<FortuneWheelScript> wheel, SpinPrizeClaim::Outcome outcome,
                            const std::string& message);

    Claim claim_ = Claim::None;
};
