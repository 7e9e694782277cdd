#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"

namespace engine {
class InputField;
}

// The password reset on the ForgotPassword page: once the page's "Submit" has had an OTP sent to the
// number (RegistrationManager), it checks the OTP the player types and then posts the new password.
// The steps only go forward: number → OTP → new password → the Login page. Lives with the page;
// leaving the page discards the reset, and replies that come after it are dropped. `instance` points
// at the page's controller meanwhile.
class forgot_password_controller : public engine::Behaviour {
public:
    static inline forgot_password_controller* instance = nullptr;

    // Template references, set by the page template.
    std::vector<engine::Ref<engine::Node>> forgot_password_object_enter_mobile;  // the number step
    engine::Ref<engine::Node> enter_otp_screen;
    engine::Ref<engine::Node> change_password_screen;
    engine::Ref<engine::InputField> mobile_no;  // the page's "Emailid"
    engine::Ref<engine::InputField> Otp_input;
    engine::Ref<engine::InputField> new_password;
    engine::Ref<engine::InputField> confirm_password;

    std::string userid;  // the player the OTP check named

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void open_enterotp_screen();
    void open_change_password_screen();
    // The two steps' buttons: "verify_otp" and "change_password".
    void OnClickOnButton(const std::string& eventName);
    void varify_otp();
    void change_password_click();
    void OnServerResponseFound(RequestType requestCode, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    enum class Step { Mobile, Otp, NewPassword };

    engine::Task send_change_password_request(std::string newPassword, std::string confirmPassword);
    void OnChangePasswordReply(const std::string& serverResponse);
    void ShowStep(Step step);
    void ShowLoading();
    void HideLoading();
    static void ShowMessage(const std::string& text);

    Step step_ = Step::Mobile;
    bool waiting_ = false;  // a request of this page holds the LoadingScreen
};
