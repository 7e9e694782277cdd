/*
 * Runs a spin from the tap to the settled claim. Spin draws the segment first and then turns the
 * wheel to it; OnSpinEnd leads to ShowPrize, which makes the prize claimable and restarts the
 * countdown, and "ok" starts ClaimPrize, whose result arrives in SettleClaim. isSpinning and
 * isSpinAvailable decide whether a spin may start, while claim_ goes None, Waiting, Sending, Done,
 * and back to Waiting after a failed claim. Callbacks hold an engine::Ref and test it, since the
 * wheel may have closed before they run.
 */
#include "menu/spin/FortuneWheelScript.h"

#include <charconv>
#include <cstdlib>

#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/AssetLibrary.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/spin/SetTimerForSpinWheel.h"

namespace {

constexpr float kFullTurn = 360.0f;  // degrees
// A twelfth of a turn: 360 / 12 = 30 degrees.
constexpr float kSegmentTurn = kFullTurn / FortuneWheelScript::TOTAL_COLUMNS_IN_WHEEL;

MainMenuController* Menu() { return MainMenuController::instance; }

}  // namespace

void FortuneWheelScript::Awake() { instance = this; }

void FortuneWheelScript::OnDestroy() {
    // A newer wheel may have taken the pointer already, and it must keep it.
    if (instance == this) instance = nullptr;
}

std::string FortuneWheelScript::AmountText(float amount) {
    char text[32];
    // to_chars writes the shortest digits that read back as the same float and adds no closing
    // zero byte, so the string is built from the range.
    const auto end = std::to_chars(text, text + sizeof text, amount).ptr;
    return std::string(text, end);
}

void FortuneWheelScript::Start() {
    if (spinWheel) spinWheel->SetActive(true);
    if (message) message->SetActive(false);
    // The resting angle is kept because a spin starts from it and measures its turn from it.
    if (wheel) inititalWheelRotation = wheel->LocalRotation();
    if (bg_music && !bg_music->clip) bg_music->clip = App().Assets().GetClip(kWheelSound);
    winPrize.clear();
    // Goes up before the direct OnServerResponseFound call below, which takes it down again; in
    // the other order it would stay until a reply arrives.
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    if (WebServices::instance)
        WebServices::instance->SendRequest(
            RequestType::GetSpinPrices, "{}", true, true,
            [self = engine::Ref<FortuneWheelScript>(this)](RequestType type, const std::string& reply,
                                                           bool show, const std::string& error) {
                if (self) self->OnServerResponseFound(type, reply, show, error);
            });
    // The labels are fixed: the wheel is ready without waiting for the server.
    OnServerResponseFound(RequestType::GetSpinPrices, "", true, "");
}

void FortuneWheelScript::OnClickOnButton(const std::string& eventName) {
    if (eventName == "spin") {
        Spin();
    } else if (eventName == "close") {
        // Only from the wheel itself: a prize on show is claimed with "ok".
        if (claim_ == Claim::None && Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
    } else if (eventName == "ok") {
        // ClaimPrize moves Waiting to Sending, so a second "ok" while the claim is under way does
        // nothing.
        if (claim_ == Claim::Waiting) ClaimPrize();
    } else {
        App().Log().Error("Unhandled event found " + eventName);
    }
}

// Only the "available" text is written here; while time is left, the countdown writes its own
// texts.
void FortuneWheelScript::ToggleSpinAvailable(bool isShow) {
    isSpinAvailable = isShow;
    if (isShow && countdown && countdown->timerText)
        countdown->timerText->SetText(SetTimerForSpinWheel::kAvailable);
}

void FortuneWheelScript::SetLabels() {
    for (int i = 0; i < TOTAL_COLUMNS_IN_WHEEL; ++i)
        if (allPrize[i]) allPrize[i]->SetText(kPrizes[i]);
}

void FortuneWheelScript::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                               bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    App().Log().Info("wheel resounce = " + serverResponse);
    // A prices reply that comes after a spin would count from the dates before it, and could take
    // down the claim's loading screen.
    if (requestType == RequestType::GetSpinPrices && (isSpinning || claim_ != Claim::None)) return;
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (requestType == RequestType::GetSpinPrices) {
        // Whatever the reply holds: the prizes are the wheel's own.
        SetLabels();
        // The stamp must come before AfterGetTimeFromServer, which measures the elapsed time up to
        // it.
        SpinCountdown::StampCurrentSpinDate(App());
        if (countdown) countdown->AfterGetTimeFromServer();
    } else if (requestType == RequestType::ClaimSpinPrice && Menu()) {
        if (!errorMessage.empty()) {
            Menu()->ShowMessage(errorMessage, nullptr, "OK");
        } else if (serverResponse.empty()) {
            Menu()->ShowMessage("Server response not found.", nullptr, "OK");
        } else if (ServerReply(serverResponse).StatusTrue()) {
            Menu()->FetchUserData(true, nullptr);
            Menu()->ShowScreen(MainMenuScreens::MainMenu);
        }
    }
}

void FortuneWheelScript::Spin() {
    if (isSpinning || !isSpinAvailable) return;
    // Both flags change before the wheel moves, so a second tap during the turn is turned away.
    isSpinning = true;
    isSpinAvailable = false;
    columnIndex = App().Rng().Range(0, TOTAL_COLUMNS_IN_WHEEL);
    winPrize = kPrizes[columnIndex];
    amountWin = winPrize.find("Loos") != std::string::npos ? 0.0f : std::strtof(winPrize.c_str(), nullptr);
    if (!wheel) return;
    // Back to rest first: an earlier spin would have left the wheel turned, and the segment angles
    // count from rest.
    wheel->SetLocalRotation(inititalWheelRotation);
    // Index 8 is "4.5": 3600 + 30 × 8 = 3840 degrees. Subtracting this turns the wheel clockwise,
    // so the segment that sits 240 degrees anticlockwise of the top ends at the top after ten full
    // rounds and 240 degrees more.
    const float turn = kFullTurn * numberOfRounds + kSegmentTurn * static_cast<float>(columnIndex);
    if (SoundManager::instance) {
        SoundManager::instance->StopbgSound();
        if (bg_music) bg_music->Play();
    }
    App()
        .Tweens()
        .Rotate(*wheel, inititalWheelRotation - turn, duration)
        .OnComplete([self = engine::Ref<FortuneWheelScript>(this)] {
            if (self) self->OnSpinEnd();
        });
}

void FortuneWheelScript::OnSpinEnd() {
    // The music comes back only when its switch is on.
    if (SoundManager::instance) SoundManager::instance->UpdateSounds(false);
    if (bg_music) bg_music->Stop();
    ShowPrize();
}

// claim_ becomes Waiting in the same call that clears isSpinning, so a late prices reply finds one
// of the two set and is dropped.
void FortuneWheelScript::ShowPrize() {
    isSpinning = false;
    if (spinWheel) spinWheel->SetActive(false);
    if (message) {
        message->SetActive(true);
        if (auto* amount = message->Find("popup/pnl/coin/Text")) {
            if (auto* text = amount->GetComponent<engine::Text>()) text->SetText(AmountText(amountWin));
        }
        if (auto* line = message->Find("popup/Text")) {
            if (auto* text = line->GetComponent<engine::Text>())
                text->SetText(amountWin != 0 ? "YOU WON " + AmountText(amountWin) + " Coins!" : kBetterLuck);
        }
    }
    claim_ = Claim::Waiting;
    // The next spin is one interval away, the interval the server enforces.
    if (countdown) countdown->StartTimer(countdown->totalSec);
}

void FortuneWheelScript::ClaimPrize() {
    MainMenuController* menu = Menu();
    if (!menu) return;
    // Checked before claim_ changes, so after the offline message the prize is still Waiting and
    // "ok" works again.
    if (!App().Network().IsInternetAvailable()) {
        menu->ShowMessage(WebServices::kOfflineMessage, nullptr, "OK");
        return;
    }
    claim_ = Claim::Sending;
    menu->ShowScreen(MainMenuScreens::LoadingScreen);
    const PlayerPersonalDetails& player = GlobalGameManager::instance->GetPlayerPersonalDetails();
    // The prize's own label, so the amount is the segment's exact decimal.
    engine::HttpFields form = {
        {"amount", amountWin != 0 ? winPrize : "0"}, {"userId", player.userId}, {"name", player.userName}};
    // The menu owns the request, so its outcome is settled even if the wheel closes meanwhile.
    menu->StartCoroutine(SpinPrizeClaim::Send(
        App(), std::move(form),
        [self = engine::Ref<FortuneWheelScript>(this)](
            SpinPrizeClaim::Outcome outcome, const std::string& text) { SettleClaim(self, outcome, text); }));
}

// Static, with a wheel reference that may be empty, because the menu runs the request and can
// outlive the wheel. Credited and Refused both end the claim and lead home; Failed leaves it open.
void FortuneWheelScript::SettleClaim(engine::Ref<FortuneWheelScript> wheel, SpinPrizeClaim::Outcome outcome,
                                     const std::string& message) {
    MainMenuController* menu = Menu();
    if (!menu) return;
    if (outcome == SpinPrizeClaim::Outcome::Failed) {
        menu->DestroyScreen(MainMenuScreens::LoadingScreen);
        if (wheel) wheel->claim_ = Claim::Waiting;  // "ok" tries again
        menu->ShowMessage(message, nullptr, "OK");
        return;
    }
    if (wheel) wheel->claim_ = Claim::Done;
    menu->FetchUserData(true, nullptr);
    // The home screen goes up before the loading screen comes down, and a refusal is shown after
    // both changes.
    menu->ShowScreen(MainMenuScreens::MainMenu);
    menu->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (outcome == SpinPrizeClaim::Outcome::Refused) menu->ShowMessage(message, nullptr, "OK");
}
