#pragma once

#include <array>
#include <functional>
#include <string>

#include "account/SocialRegistrationDTO.h"
#include "core/net/RequestType.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/ui/LayerCallOrder.h"
#include "core/ui/RegistrationScreens.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/time/Task.h"

class MainMenuController;
class LoginReply;

// The account gate of the main menu: the Registration screen and its pages (sign-up, login, OTP,
// change of mobile number, forgotten password, mobile-number entry, and the terms placeholder). It
// signs a player up, logs in, verifies the number by OTP, moves a login held by another device to this
// one and changes the number of an unverified account; the server's reply texts steer each flow.
// One page exists at a time, as a child of `layer`. The manager lives as long as its screen: a
// successful login or another Layer-1 menu screen ends it; `instance` points at it meanwhile.
class RegistrationManager : public engine::Behaviour {
public:
    static inline RegistrationManager* instance = nullptr;

    std::array<engine::Template, kRegistrationScreensCount> screens;  // page templates by page id
    engine::Ref<engine::Node> layer;   // parent of pages 0 to 5: the screen itself
    engine::Ref<engine::Node> layer2;  // the menu's second layer, parent of the terms page
    // Takes the number entered on the mobile-number page.
    std::function<void(const std::string&)> OnMobileNumberSubmitCallBackMethod;
    float refferAmount = 0;  // rupees of the last login or device-move reply that carried one
    bool isFB = false;       // the social login in progress is a facebook one
    bool isTerms = true;     // terms accepted on the sign-up page
    bool isTermsl = true;    // terms accepted on the login page

    void Awake() override;
    void OnDestroy() override;

    void ShowScreen(RegistrationScreens screenName);
    // Every page button lands here; screenName is the page that sent the event.
    void OnClickOnButton(const std::string& eventType, RegistrationScreens screenName);
    // The back key: "back" from the page shown, under the lock the key's handler took.
    void OnClickOnBackButtonForRegistrationScreens();
    void ReSendOtp(const std::string& mobile);
    void OnClickOnForgotPassword(const std::string& mobile);
    void RegisterOrLoginWithSocialId(bool isLogin, bool _isFB);
    void OnSocialLoginCompleted(const SocialRegistrationDTO& dto);
    void OnClickOnFbMobile(const std::string& number);
    // Submits an OTP that arrived from outside the page (no button lock).
    void onclick_otp_submit_automatic(const std::string& otp);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    engine::Node* Page(RegistrationScreens screenName) const;
    void ShowScreen(RegistrationScreens screenName, LayerCallOrder::Ticket call);
    engine::Task WaitAndShowScreen(RegistrationScreens screenName, LayerCallOrder::Ticket call);
    void CreatePage(RegistrationScreens screenName);
    void WireButtons(engine::Node& page, RegistrationScreens screenName);
    void OpenWebTerms(const std::string& url);
    void FlipTerms(RegistrationScreens screenName, const char* tick, bool& accepted);
    void Dispatch(const std::string& eventType, RegistrationScreens screenName);

    void Submit(RegistrationScreens screenName);
    void SubmitSignUp(engine::Node& page);
    void SubmitLogin(engine::Node& page);
    void SubmitOtp(const std::string& otp);
    void SubmitNewMobile(engine::Node& page);
    void StartFacebookLogin();
    // Asks the social-login facade; its profile arrives in OnSocialLoginCompleted.
    void AskSocialLogIn();

    void Send(RequestType requestType, const std::string& body);
    void ShowMessage(const std::string& text);
    void ShowLoading();
    void HideLoading();
    void OfferPortalContact(const std::string& serverText);

    void OnSignUpReply(const std::string& serverResponse);
    void OnLoginReply(const std::string& serverResponse);
    void OnLoginRefused(const std::string& serverText);
    void OnOtpVerified(const std::string& serverResponse);
    void OnResendReply(const std::string& serverResponse);
    void OnForgotPasswordReply(const std::string& serverResponse);
    void OnUpdateDeviceReply(const std::string& serverResponse);
    void OnUpdateProfileReply(const std::string& serverResponse);
    void MoveLoginToThisDevice();
    // Takes refferAmount when above zero and asks the server to credit it, once.
    void SendReferralCredit();
    void TakeReferredAmount(const LoginReply& reply);

    engine::Task PostResendOtp(std::string mobile);
    engine::Task PostSendOtp(std::string userId, std::string mobile);

    static MainMenuController& Menu();
    static PlayerPersonalDetails& Player();

    std::string pendingMobileNo_;  // the new number of a change of mobile, until the server accepts it
    LayerCallOrder pageCalls_;     // the pages share one layer, kept as Layer1
};
