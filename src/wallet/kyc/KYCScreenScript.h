#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/net/RequestInFlight.h"
#include "core/net/RequestType.h"
#include "core/records/KycDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/ui/KYCScreens.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
struct KycBankField;
class MainMenuController;

// The KYC screen (menu screen 14): it fetches the player's verification record each time it opens and
// shows it on seven pages, changes and verifies the mobile number, leads to the document wizard panel
// and takes the bank details through a one-field pop-up. Its buttons take no menu lock; the three
// requests that change the account (mobile change, OTP check, bank submission) each go once until
// their reply. Lives as long as its screen; `instance` points at it meanwhile, and the record lives
// with it.
class KYCScreenScript : public engine::Behaviour {
public:
    static inline KYCScreenScript* instance = nullptr;
    static constexpr double MAX_FILE_SIZE = 512000.0;  // bytes; kept for the wizard, checked nowhere

    std::array<engine::Ref<engine::Node>, kKYCScreensCount> kycScreens;  // by KYCScreens
    engine::Ref<engine::Node> fieldPopUp;
    engine::InputField* fieldPopUpInputField = nullptr;  // children of fieldPopUp
    engine::Text* fieldPopUpDesc = nullptr;
    std::function<void()> onClickOnSubmitFeild;  // the open pop-up's check-and-keep step
    std::optional<KycDetails> kycDetails;          // none until the first accepted reply
    std::string changedMobileNumber;               // sent to "/updateProfile", kept once accepted
    engine::Ref<engine::Node> verifyAadharPanScreen;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void ShowKYCScreen(KYCScreens kycScreen);
    void showEditAadharPanScreen(bool isShow);
    void ReSendOtp(const std::string& mobile);
    void ToggleFieldPopUp(bool isShow, const std::string& desc = "", const std::string& placeholder = "",
                          const std::string& heading = "", engine::ContentType contentType = engine::ContentType::Standard,
                          std::function<void()> callBackMethod = nullptr);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse, bool isShowErrorMessage,
                               const std::string& errorMessage);

private:
    PlayerPersonalDetails& Player() const;
    MainMenuController& Menu() const;
    engine::Node* Page(KYCScreens kycScreen) const;
    std::string PageInput(KYCScreens kycScreen, const char* name) const;
    void ClearMobileInput();
    void ShowMessage(const std::string& text);
    void ShowLoading();
    void HideLoading();
    void Send(RequestType requestType, engine::HttpFields form);
    // False, with the record fetched again behind the loading screen, when none is held yet.
    bool HoldsRecord();
    void FetchKyc(KYCScreens pageAfterReply);

    void SubmitMobileChange();
    void StartMobileVerification();
    void SubmitOtp();
    void OpenAadhaarPage();
    void OpenFieldPopUp(const KycBankField& field);
    void KeepFieldEntry(const KycBankField& field);
    void SubmitBankDetails();

    void OnKycReply(const std::string& serverResponse);
    void DownloadPhoto(const std::string& address, const std::string& name);
    void OnPhotoDownloaded(const engine::SpriteRef& picture, const std::string& name);
    void OnOtpVerificationReply(const std::string& serverResponse);
    void OnResendOtpReply(const std::string& serverResponse);
    void OnSetKycReply(const std::string& serverResponse);
    void OnChangeMobileReply(const std::string& serverResponse);
    void FinishRequest(RequestType requestType);

    KYCScreens currentPage_ = KYCScreens::Details;
    KYCScreens pageAfterFetch_ = KYCScreens::Details;
    RequestInFlight mobileChange_;
    RequestInFlight otpCheck_;
    RequestInFlight bankSubmit_;
};
