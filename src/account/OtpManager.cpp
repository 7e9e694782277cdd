/*
 * Keeps the entered code in one string and repaints the digit cells and the input field from it
 * after every change. The resend countdown has no counter of its own: the number in the
 * resend_time text is the state, read back, lowered and written again once a second. Whoever
 * restarts the count must therefore write the text first.
 */
#include "account/OtpManager.h"

#include <charconv>
#include <cstddef>
#include <sstream>

#include "account/RegistrationManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kResendSeconds = 60;
constexpr engine::Color kCounting{0, 0, 0, 1};
constexpr engine::Color kReady{0, 1, 0, 1};

std::string Countdown(int seconds) { return "in " + std::to_string(seconds) + " s"; }

// The seconds a countdown text shows: its second word as a whole number, 0 when it is none, so a
// malformed text ends the countdown instead of holding the button forever.
int SecondsLeft(const std::string& text) {
    // For "in 60 s" the first read takes "in" and the second takes "60".
    std::istringstream words(text);
    std::string word;
    words >> word >> word;
    int seconds = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The whole word must be the number: "5x" parses as 5 but stops before the x and so counts as
    // 0, as do a negative and an overflowing value.
    if (error != std::errc() || end != word.data() + word.size() || seconds < 0) return 0;
    return seconds;
}

}  // namespace

void OtpManager::Awake() {
    if (Discription && GlobalGameManager::instance)
        Discription->SetText("Please type verification code sent \n  to " +
                             GlobalGameManager::instance->GetPlayerPersonalDetails().mobileNo);
    for (size_t i = 0; i < numPadbuttons.size(); ++i)
        if (numPadbuttons[i])
            numPadbuttons[i]->AddListener([this, i] { OnClickOnNumber(static_cast<int>(i)); });
    if (BackButton) BackButton->AddListener([this] { OnClickOnBack(); });
    if (resend_button) resend_button->AddListener([this] { resend_btn_click(); });
    // Paints the cells and the field from the start value, so they agree with OTP before the first
    // tap.
    SetOtp(OTP);
    StartCountdown();
}

void OtpManager::resend_btn_click() {
    // The coroutine reads its remaining seconds from this text; left at "in 0 s", the count would
    // end on its first step.
    if (resend_time) resend_time->SetText(Countdown(kResendSeconds));
    StartCountdown();
}

void OtpManager::OnClickBak() {
    if (RegistrationManager::instance)
        RegistrationManager::instance->ShowScreen(RegistrationScreens::ChangeMobile);
}

void OtpManager::OnClickOnNumber(int number) {
    // With every cell filled further digits are ignored, so a sixth digit on a five-cell page
    // changes nothing.
    if (OTP.size() >= OTPTexts.size()) return;
    SetOtp(OTP + std::to_string(number));
}

void OtpManager::OnClickOnBack() {
    if (OTP.empty()) return;
    SetOtp(OTP.substr(0, OTP.size() - 1));
}

void OtpManager::SetOtp(const std::string& otp) {
    OTP = otp;
    // Cells past the end of the code are blanked, which is how a deleted digit disappears.
    for (size_t i = 0; i < OTPTexts.size(); ++i)
        if (OTPTexts[i]) OTPTexts[i]->SetText(i < OTP.size() ? OTP.substr(i, 1) : std::string());
    if (numInput) numInput->SetText(OTP);
}

void OtpManager::StartCountdown() {
    ShowResendReady(false);
    start_resend_time = true;
    // One countdown at a time: a resend during the count starts it over rather than doubling its pace.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(_resend_time());
}

engine::Task OtpManager::_resend_time() {
    // From "in 2 s" the steps write 1, wait, write 0, wait, then read 0 and release the button, so
    // 60 gives a full minute.
    while (start_resend_time && resend_time) {
        const int seconds = SecondsLeft(resend_time->GetText());
        if (seconds == 0) {
            start_resend_time = false;
            ShowResendReady(true);
            co_return;
        }
        resend_time->SetText(Countdown(seconds - 1));
        co_await engine::WaitForSeconds{1};
    }
}

void OtpManager::ShowResendReady(bool ready) {
    const engine::Color color = ready ? kReady : kCounting;
    if (resend_button_text) resend_button_text->SetColor(color);
    if (resend_button_image) resend_button_image->SetColor(color);
    // The button is locked while the count runs, not merely recoloured.
    if (resend_button) resend_button->SetInteractable(ready);
}
