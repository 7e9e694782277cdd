#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/profilehub/ProfileScreens.h"
#include "core/net/RequestInFlight.h"
#include "core/net/RequestType.h"
#include "core/net/requests/ChangePasswordData.h"
#include "core/net/requests/UpdateProfileData.h"
#include "core/records/KycDetails2.h"
#include "core/records/PlayerPersonalDetails.h"
#include "core/records/PlayerProgressData.h"
#include "core/ui/KYCScreens.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine
struct ProfileHubField;
class MainMenuController;

// The tabbed profile hub: profile, transactions, KYC and support in one screen, with a one-field
// editor, the statistics, the avatar chooser and the password change as pop-ups. `Init` takes the
// player's records and opens a tab; its buttons play the click and take no menu lock, and each
// request that changes the account goes once until its reply. Lives as long as its screen;
// `instance` points at it meanwhile, and replies or downloads that come later are dropped.
class ProfileManager : public engine::Behaviour {
public:
    static inline ProfileManager* instance = nullptr;
    // The largest document photo sent, as the base64 text the form carries.
    static constexpr double MAX_FILE_SIZE = 512000.0;
    static constexpr double kStatsBarSeconds = 1.0;

    std::array<engine::Ref<engine::Button>, kProfileScreensCount> button;  // by ProfileScreens
    std::array<engine::Ref<engine::Node>, kProfileScreensCount> screens;
    std::array<engine::Ref<engine::Node>, kKYCScreensCount> kycScreens;  // by KYCScreens
    engine::Ref<engine::Node> fieldPopUp, playerStats, playerProfileSelectPopUp, changePassword;
    engine::Ref<engine::Text> fieldPopUpDesc;
    engine::Ref<engine::InputField> fieldPopUpInputField;
    engine::Ref<engine::Image> profilePicture;
    std::function<void()> onClickOnSubmitFeild;  // the open pop-up's check-and-keep step

    UpdateProfileData updateProfileData;
    ChangePasswordData changePasswordData;
    std::optional<KycDetails2> kycDetails;  // none until the first accepted fetch
    PlayerPersonalDetails* playerGameDetails = nullptr;  // the records GlobalGameManager holds
    PlayerProgressData* playerProgressData = nullptr;
    engine::SpriteRef selectedSprite;
    std::string loadingImageName;     // which document picture the gallery is picking
    std::string changedMobileNumber;  // sent for the change, kept once accepted
    std::vector<std::string> listOfImageDownloadCorotines;  // document photos still downloading

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init(ProfileScreens screenNameToOpen);
    void ShowScreen(ProfileScreens profileScreen);
    void ShowKYCScreen(KYCScreens kycScreen);
    void handleEvents(const std::string& eventName);
    void changeProfile(const engine::SpriteRef& pic);
    void OnChangeProfileImage(const engine::SpriteRef& choosenProfile);
    void ReSendOtp(const std::string& mobile);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse, bool isShowErrorMessage,
                               const std::string& errorMessage);
    void OnImageDownloadComplete(const engine::SpriteRef& downloadedSprite, const std::string& imageName);
    void LoadImageFromGallary(const std::string& imageName);
    void OnImageLoadedSuccessfully(const engine::SpriteRef& imageSprite);

private:
    MainMenuController& Menu() const;
    engine::Node* Tab(ProfileScreens tab) const;
    engine::Node* Page(KYCScreens page) const;
    std::string InputText(engine::Node* under, const char* path) const;
    void SetText(engine::Node* under, std::string_view path, const std::string& text) const;
    void ShowMessage(const std::string& text);
    void ShowLoading(bool show);
    void Send(RequestType requestType, std::string body, std::optional<engine::HttpFields> form = std::nullopt);

    void FillProfile();
    void FillKyc();
    void ShowStats();
    void FetchKyc();
    void OpenFieldPopUp(const ProfileHubField& field);
    void KeepFieldEntry(const ProfileHubField& field);
    void OpenDocumentPage(KYCScreens page, bool verified, bool otherSubmitted);
    void OpenPasswordPopUp();
    void SubmitPassword();
    void UpdateProfile();
    void SubmitMobileChange();
    void StartMobileVerification();
    void SubmitOtp();
    void SubmitKyc(KYCScreens page);
    void SubmitFeedback();
    void AskLogout();
    void DownloadPhoto(const std::string& address, const std::string& name);

    void OnKycReply(const std::string& serverResponse);
    void OnSetKycReply(const std::string& serverResponse);
    void OnChangeMobileReply(const std::string& serverResponse);
    void OnReportReply(const std::string& serverResponse);
    RequestInFlight* GuardOf(RequestType requestType);

    KYCScreens kycPage_ = KYCScreens::Details;
    RequestInFlight profileUpdate_, passwordChange_, mobileChange_, otpCheck_, kycSubmit_, feedback_;
};
