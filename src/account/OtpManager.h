#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

// The digit pad of the OTP page: it fills the page's read-only "Otp" field one digit at a time, shows
// each digit in its own cell, and counts down the seconds before "Resend" may be tapped again. It
// sends nothing itself: the page's "Submit" and "Resend" belong to RegistrationManager. Lives with the
// OTP page; the countdown ends with it.
class OtpManager : public engine::Behaviour {
public:
    // Template references, set by the page template.
    engine::Ref<engine::Text> resend_time;  // "in " + whole seconds + " s"; the template gives the first
    engine::Ref<engine::Text> resend_button_text;
    engine::Ref<engine::Image> resend_button_image;
    engine::Ref<engine::Button> resend_button;
    std::vector<engine::Ref<engine::Text>> OTPTexts;  // one cell per digit: their number is the OTP length
    std::vector<engine::Ref<engine::Button>> numPadbuttons;  // button i enters the digit i
    engine::Ref<engine::InputField> numInput;                // the page's "Otp", read by its submission
    engine::Ref<engine::Text> Discription;
    engine::Ref<engine::Button> BackButton;  // deletes the last digit

    std::string OTP;                 // the digits entered so far
    bool start_resend_time = false;  // the countdown runs

    void Awake() override;

    // Restarts the countdown at 60 s; the resend request itself is the page's "resend" event.
    void resend_btn_click();
    // The page's way to a change of mobile number.
    void OnClickBak();

    void OnClickOnNumber(int number);
    void OnClickOnBack();
    void SetOtp(const std::string& otp);

private:
    void StartCountdown();
    engine::Task _resend_time();
    void ShowResendReady(bool ready);

    engine::CoroutineId countdown_ = 0;
};
