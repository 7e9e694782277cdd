#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class InputField;
class Node;
}  // namespace engine

// The account menu (menu screen PlayerProfileMenu): routes to the profile, KYC, transaction history,
// support and referral-record screens, the logout question, and the change-password pop-up it
// carries. `instance` points at it while the screen lives, so the back key reaches it only then.
class PlayerProfileMenuHandller : public engine::Behaviour {
public:
    static constexpr const char* kLogoutQuestion = "Are you sure you want to logout?";
    static constexpr const char* kSocialLogin =
        "You have login with social platform you cannot change your password";

    static inline PlayerProfileMenuHandller* instance = nullptr;

    engine::Ref<engine::Node> changePasswordPopUp;
    engine::Ref<engine::InputField> oldPassowordField, newPassordField, confirmPasswordField;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    // Closes the change-password pop-up when it is open, else goes home.
    void OnClickOnBackKey();

private:
    void AskLogout();
    void ChangePassword();
    void SubmitChangePassword();
    void ClosePasswordPopUp();
};
