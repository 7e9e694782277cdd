#include "account/forgot_password_controller.h"

#include "account/AccountForms.h"
#include "account/RegistrationManager.h"
#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/requests/OTPData.h"
#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"

namespace {

std::string TextOf(const engine::Ref<engine::InputField>& field) {
    return field ? field->GetText() : std::string();
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void forgot_password_controller::Awake() { instance = this; }

void forgot_password_controller::OnDisable() {
    // The reply of a request in flight will find nobody; the LoadingScreen must not wait for it.
    if (waiting_) HideLoading();
}

void forgot_password_controller::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void forgot_password_controller::ShowStep(Step step) {
    step_ = step;
    for (const auto& object : forgot_password_object_enter_mobile)
        if (object) object->SetActive(step == Step::Mobile);
    if (enter_otp_screen) enter_otp_screen->SetActive(step == Step::Otp);
    if (change_password_screen) change_password_screen->SetActive(step == Step::NewPassword);
}

void forgot_password_controller::open_enterotp_screen() {
    if (step_ == Step::Mobile) ShowStep(Step::Otp);
}

void forgot_password_controller::open_change_password_screen() {
    if (step_ == Step::Otp) ShowStep(Step::NewPassword);
}

void forgot_password_controller::OnClickOnButton(const std::string& eventName) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    MainMenuController* menu = MainMenuController::instance;
    if (!menu || menu->ISButtonLock()) return;
    menu->ToggleButtonLock(true);
    if (eventName == "verify_otp") varify_otp();
    else if (eventName == "change_password") change_password_click();
}

void forgot_password_controller::varify_otp() {
    const std::string otp = TextOf(Otp_input);
    if (otp.empty()) {
        ShowMessage("Please enter OTP");
        return;
    }
    if (!WebServices::instance) return;
    ShowLoading();
    WebServices::instance->SendRequest(
        RequestType::OtpVerification, RequestBody(OTPData{.mobile = TextOf(mobile_no), .otp = otp}), true,
        true,
        [self = engine::Ref<forgot_password_controller>(this)](RequestType type, const std::string& reply,
                                                               bool showError, const std::string& error) {
            if (self && self->IsActiveAndEnabled())
                self->OnServerResponseFound(type, reply, showError, error);
        });
}

void forgot_password_controller::OnServerResponseFound(RequestType requestCode,
                                                       const std::string& serverResponse,
                                                       bool isShowErrorMessage,
                                                       const std::string& errorMessage) {
    if (requestCode != RequestType::OtpVerification) return;
    HideLoading();
    if (!errorMessage.empty()) {
        if (isShowErrorMessage) ShowMessage(errorMessage);
        return;
    }
    const ServerReply reply(serverResponse);
    if (serverResponse.empty() || !reply.Readable()) {
        ShowMessage("Server response not found.");
        return;
    }
    const std::string message = reply.Message();
    if (!Contains(message, "successfully")) {
        ShowMessage(message);
        return;
    }
    userid = ServerReply::NotNull(&reply.Root(), "userId").value_or("");
    open_change_password_screen();
}

void forgot_password_controller::change_password_click() {
    std::string password = TextOf(new_password);
    std::string confirmation = TextOf(confirm_password);
    if (auto refusal = AccountForms::NewPasswordRefusal(password, confirmation)) {
        ShowMessage(*refusal);
        return;
    }
    StartCoroutine(send_change_password_request(std::move(password), std::move(confirmation)));
}

engine::Task forgot_password_controller::send_change_password_request(std::string newPassword,
                                                                      std::string confirmPassword) {
    ShowLoading();
    engine::HttpFields form;
    form.emplace_back("user_id", userid);
    form.emplace_back("newPassword", std::move(newPassword));
    form.emplace_back("confirmPassword", std::move(confirmPassword));
    const auto reply = co_await App().Http().Fetch(
        engine::HttpRequest::PostForm(GameConstant::BASE_URL + "/changePasswordv1", form));
    if (!reply.Ok()) App().Log().Error("changePasswordv1 failed: " + reply.errorText);
    OnChangePasswordReply(reply.Ok() ? reply.body : std::string());
}

void forgot_password_controller::OnChangePasswordReply(const std::string& serverResponse) {
    HideLoading();
    const ServerReply reply(serverResponse);
    // A failed transport or a reply that is no JSON would otherwise leave the player without an answer.
    if (!reply.Readable()) {
        ShowMessage("Something went wrong");
        return;
    }
    const std::string message = reply.Message();
    if (Contains(message, "Password updated successfully.")) {
        if (RegistrationManager::instance)
            RegistrationManager::instance->ShowScreen(RegistrationScreens::Login);
    } else {
        ShowMessage(message);
    }
}

void forgot_password_controller::ShowLoading() {
    waiting_ = true;
    if (MainMenuController::instance)
        MainMenuController::instance->ShowScreen(MainMenuScreens::LoadingScreen);
}

void forgot_password_controller::HideLoading() {
    waiting_ = false;
    if (MainMenuController::instance)
        MainMenuController::instance->DestroyScreen(MainMenuScreens::LoadingScreen);
}

void forgot_password_controller::ShowMessage(const std::string& text) {
    if (MainMenuController::instance) MainMenuController::instance->ShowMessage(text, nullptr, "OK");
}
