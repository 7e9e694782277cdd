#include "wallet/kyc/KYCScreenScript.h"

#include <cstdint>
#include <utility>

#include "core/net/WebServices.h"
#include "core/net/replies/KycReply.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/requests/RequestText.h"
#include "core/net/requests/UserIdData.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/LogRedactor.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/kyc/KycBankField.h"
#include "wallet/kyc/KycPages.h"

namespace {

constexpr const char* kSomethingWentWrong = "Something went wrong.";
constexpr const char* kNoReply = "Server response not found.";


}  // namespace

void KYCScreenScript::Awake() { instance = this; }

void KYCScreenScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

PlayerPersonalDetails& KYCScreenScript::Player() const { return GlobalGameManager::instance->GetPlayerPersonalDetails(); }
MainMenuController& KYCScreenScript::Menu() const { return *MainMenuController::instance; }

void KYCScreenScript::OnEnable() {
    if (!MainMenuController::instance || !GlobalGameManager::instance) return;
    MainMenuController& menu = Menu();
    // The page asked for is consumed by this opening, whatever the fetch brings.
    const KYCScreens asked = std::exchange(menu.defaultKycScreen, KYCScreens::Details);
    const std::string userIdJson = RequestBody(UserIdData{Player().userId});
    if (asked == KYCScreens::BankDetails) {
        App().Log().Info("User ID:::::" + userIdJson);
        FetchKyc(KYCScreens::BankDetails);
    } else if (kycDetails && kycDetails->userId > 0) {
        ShowKYCScreen(KYCScreens::Details);
    } else {
        App().Log().Info("User ID:::::2" + userIdJson);
        App().Log().Info("JsonMapper.ToJson (userIdData2)::::+" + userIdJson);
        FetchKyc(KYCScreens::Details);
    }
}

void KYCScreenScript::FetchKyc(KYCScreens pageAfterReply) {
    pageAfterFetch_ = pageAfterReply;
    ShowLoading();
    Send(RequestType::GetKycDetails, {{"userId", Player().userId}});
}

bool KYCScreenScript::HoldsRecord() {
    if (kycDetails) return true;
    FetchKyc(currentPage_);
    return false;
}

// ---- buttons ----

void KYCScreenScript::OnClickOnButton(const std::string& eventName) {
    if (!MainMenuController::instance || !GlobalGameManager::instance) return;
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    if (eventName == "kyc_email") ShowKYCScreen(KYCScreens::Details);
    else if (eventName == "kyc_details") {
        if (Menu().isComeFromRedeem) Menu().ShowScreen(MainMenuScreens::Wallet);
        else ShowKYCScreen(KYCScreens::Details);
    } else if (eventName == "close") Menu().ShowScreen(MainMenuScreens::PayoutManagement);
    else if (eventName == "edit_mobile") ShowKYCScreen(KYCScreens::MobileChangeOrVerify);
    else if (eventName == "kyc_add_mobile") ShowKYCScreen(KYCScreens::EnterMobile);
    else if (eventName == "kyc_submit_mobile") SubmitMobileChange();
    else if (eventName == "show_verify_mobile") StartMobileVerification();
    else if (eventName == "resend_otp") ReSendOtp(Player().mobileNo);
    else if (eventName == "submit_otp") SubmitOtp();
    else if (eventName == "kyc_adhar") OpenAadhaarPage();
    else if (eventName == "edit_aadhar" || eventName == "edit_pan") {
        GlobalGameManager::instance->selectId = eventName == "edit_aadhar" ? 0 : 1;
        showEditAadharPanScreen(true);
    } else if (eventName == "kyc_bank") ShowKYCScreen(KYCScreens::BankDetails);
    else if (const KycBankField* field = KycBankField::ForEvent(eventName)) OpenFieldPopUp(*field);
    else if (eventName == "submit_field") {
        if (onClickOnSubmitFeild) onClickOnSubmitFeild();
    } else if (eventName == "close_field") ToggleFieldPopUp(false);
    else if (eventName == "submit_bank_details") SubmitBankDetails();
    else App().Log().Error("Unhandled event name found = " + eventName);
}

void KYCScreenScript::SubmitMobileChange() {
    const std::string mobile = PageInput(KYCScreens::EnterMobile, "Mobile");
    if (!Utility::IsValidMobileNo(mobile)) {
        ShowMessage("Please enter valid mobile number.");
        return;
    }
    if (!mobileChange_.TryStart()) return;
    const PlayerPersonalDetails& player = Player();
    App().Log().Error("User Id " + player.userId);
    // The record takes the number only once the server accepts it.
    changedMobileNumber = mobile;
    ShowLoading();
    Send(RequestType::ChangeMobile, {{"mobile", mobile},
                                     {"userId", player.userId},
                                     {"email", player.emailId},
                                     {"country_name", "India"},
                                     {"name", player.userName}});
}

void KYCScreenScript::StartMobileVerification() {
    const std::string& mobile = Player().mobileNo;
    if (mobile.empty()) {
        ShowMessage("Please add mobile number to verify it.");
        return;
    }
    if (!HoldsRecord()) return;
    if (kycDetails->isMobileVerified) {
        ShowMessage("Your mobile number already verified.");
        return;
    }
    ReSendOtp(mobile);
    ShowKYCScreen(KYCScreens::MobileOtpVerification);
}

void KYCScreenScript::SubmitOtp() {
    const std::string otp = PageInput(KYCScreens::MobileOtpVerification, "OTP");
    if (otp.empty()) {
        ShowMessage("Please enter valid OTP");
        return;
    }
    if (!otpCheck_.TryStart()) return;
    ShowLoading();
    Send(RequestType::OtpVerification, {{"mobile", Player().mobileNo}, {"otp", otp}});
}

void KYCScreenScript::OpenAadhaarPage() {
    if (!HoldsRecord()) return;
    if (kycDetails->isAdharVerified) {
        Menu().ShowMessage(
            "Your aadhaar is already verified are you sure you wants to update your aadhaar details?",
            [self = engine::Ref<KYCScreenScript>(this)] {
                if (self) self->ShowKYCScreen(KYCScreens::Adhar);
            },
            nullptr, "Yes", "No");
    } else if (kycDetails->isPanVerified) {
        ShowMessage("You have already submited your pan details you cannot upload multiple documents");
    } else {
        ShowKYCScreen(KYCScreens::Adhar);
    }
}

void KYCScreenScript::OpenFieldPopUp(const KycBankField& field) {
    if (!HoldsRecord()) return;
    ToggleFieldPopUp(true, std::string(field.description), std::string(field.placeholder), KycBankField::kHeading,
                     field.contentType, [this, &field] { KeepFieldEntry(field); });
}

void KYCScreenScript::KeepFieldEntry(const KycBankField& field) {
    const std::string entry = fieldPopUpInputField ? fieldPopUpInputField->GetText() : "";
    if (!field.isValid(entry)) {
        ShowMessage(std::string(field.refusal));
        return;
    }
    ToggleFieldPopUp(false);
    if (!kycDetails) return;
    (*kycDetails).*field.field = entry;
    if (engine::Node* page = Page(KYCScreens::BankDetails)) KycPages::SetText(*page, field.pageText, entry);
}

void KYCScreenScript::SubmitBankDetails() {
    if (!HoldsRecord()) return;
    if (auto refusal = KycBankField::SubmissionRefusal(*kycDetails)) {
        ShowMessage(*refusal);
        return;
    }
    if (!bankSubmit_.TryStart()) return;
    const PlayerPersonalDetails& player = Player();
    const KycDetails& kyc = *kycDetails;
    ShowLoading();
    Send(RequestType::SetKycDetails, {{"userId", player.userId},
                                      {"mobile", player.mobileNo},
                                      {"panNo", ""},
                                      {"aadharNo", ""},
                                      {"accHolderName", kyc.accountHolderName},
                                      {"accno", kyc.accountNo},
                                      {"ifsc", kyc.ifscCode},
                                      {"bankName", kyc.bankName},
                                      {"bankCity", kyc.bankAddress}});
}

// ---- pages and pop-ups ----

engine::Node* KYCScreenScript::Page(KYCScreens kycScreen) const {
    return kycScreens[static_cast<size_t>(kycScreen)].Get();
}

std::string KYCScreenScript::PageInput(KYCScreens kycScreen, const char* name) const {
    engine::Node* page = Page(kycScreen);
    engine::Node* node = page ? page->Find(name) : nullptr;
    auto* field = node ? node->GetComponent<engine::InputField>() : nullptr;
    return field ? field->GetText() : "";
}

void KYCScreenScript::ClearMobileInput() {
    engine::Node* page = Page(KYCScreens::EnterMobile);
    engine::Node* node = page ? page->Find("Mobile") : nullptr;
    if (auto* field = node ? node->GetComponent<engine::InputField>() : nullptr) field->SetText("");
}

void KYCScreenScript::ShowKYCScreen(KYCScreens kycScreen) {
    for (const auto& page : kycScreens)
        if (engine::Node* node = page.Get()) node->SetActive(false);
    engine::Node* page = Page(kycScreen);
    if (!page) {
        App().Log().Error("Kyc screen not found to update = " + std::string(NameOf(kycScreen)));
        return;
    }
    page->SetActive(true);
    currentPage_ = kycScreen;
    // Pages filled before the first record show it empty.
    static const KycDetails kNoRecord;
    const KycDetails& record = kycDetails ? *kycDetails : kNoRecord;
    switch (kycScreen) {
        case KYCScreens::Details: KycPages::FillDetails(*page, record, Player().mobileNo); break;
        case KYCScreens::Adhar: KycPages::FillAdhar(*page, record); break;
        case KYCScreens::Pan: KycPages::FillPan(*page, record); break;
        case KYCScreens::BankDetails:
            App().Log().Error("kycDetails.bankRejectionMessage    " + record.bankRejectionMessage);
            KycPages::FillBankDetails(*page, record);
            break;
        case KYCScreens::MobileChangeOrVerify:
        case KYCScreens::EnterMobile:
        case KYCScreens::MobileOtpVerification: break;
    }
}

void KYCScreenScript::showEditAadharPanScreen(bool isShow) {
    if (engine::Node* panel = verifyAadharPanScreen.Get()) panel->SetActive(isShow);
}

void KYCScreenScript::ToggleFieldPopUp(bool isShow, const std::string& desc, const std::string& placeholder,
                                       const std::string& heading, engine::ContentType contentType,
                                       std::function<void()> callBackMethod) {
    engine::Node* popUp = fieldPopUp.Get();
    if (!popUp) return;
    popUp->SetActive(isShow);
    if (!isShow) return;
    if (fieldPopUpInputField) {
        fieldPopUpInputField->SetText("");
        fieldPopUpInputField->contentType = contentType;
        fieldPopUpInputField->placeholder = placeholder;
    }
    KycPages::SetText(*popUp, "Header/Text", heading);
    if (fieldPopUpDesc) fieldPopUpDesc->SetText(desc);
    onClickOnSubmitFeild = std::move(callBackMethod);
}

void KYCScreenScript::ShowMessage(const std::string& text) { Menu().ShowMessage(text, nullptr, "OK"); }
void KYCScreenScript::ShowLoading() { Menu().ShowScreen(MainMenuScreens::LoadingScreen); }
void KYCScreenScript::HideLoading() { Menu().DestroyScreen(MainMenuScreens::LoadingScreen); }

// ---- requests and replies ----

void KYCScreenScript::Send(RequestType requestType, engine::HttpFields form) {
    if (!WebServices::instance) return;
    WebServices::instance->SendRequest(
        requestType, "", true, true,
        [self = engine::Ref<KYCScreenScript>(this)](RequestType type, const std::string& reply, bool showError,
                                                    const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        },
        std::move(form));
}

void KYCScreenScript::ReSendOtp(const std::string& mobile) { Send(RequestType::ResendOtp, {{"mobile", mobile}}); }

void KYCScreenScript::FinishRequest(RequestType requestType) {
    switch (requestType) {
        case RequestType::ChangeMobile: mobileChange_.Finish(); break;
        case RequestType::OtpVerification: otpCheck_.Finish(); break;
        case RequestType::SetKycDetails: bankSubmit_.Finish(); break;
        default: break;
    }
}

void KYCScreenScript::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                            bool isShowErrorMessage, const std::string& errorMessage) {
    FinishRequest(requestType);
    if (isShowErrorMessage && !errorMessage.empty()) {
        if (requestType == RequestType::ChangeMobile) changedMobileNumber.clear();
        HideLoading();
        ShowMessage(errorMessage);
        return;
    }
    if (serverResponse.empty()) {
        if (requestType == RequestType::ChangeMobile) changedMobileNumber.clear();
        HideLoading();
        ShowMessage(kNoReply);
        return;
    }
    switch (requestType) {
        case RequestType::OtpVerification: OnOtpVerificationReply(serverResponse); return;
        case RequestType::ResendOtp: OnResendOtpReply(serverResponse); return;
        case RequestType::GetKycDetails: OnKycReply(serverResponse); return;
        case RequestType::SetKycDetails: OnSetKycReply(serverResponse); return;
        case RequestType::ChangeMobile: OnChangeMobileReply(serverResponse); return;
        default: App().Log().Error("Unhandled Event in KYC Screen = " + std::string(RequestTypeName(requestType)));
    }
}

void KYCScreenScript::OnKycReply(const std::string& serverResponse) {
    HideLoading();
    App().Log().Info("Enter in ky details = " + LogRedactor::Redact(serverResponse));
    const KycReply reply(serverResponse);
    if (!reply.Found()) {
        const std::string message = reply.Message();
        ShowMessage(message.empty() ? kSomethingWentWrong : message);
        return;
    }
    PlayerPersonalDetails& player = Player();
    kycDetails = reply.Details(player.userId);
    reply.ApplyTo(player);
    DownloadPhoto(kycDetails->adharFrontImageURL, "aadhar_front");
    DownloadPhoto(kycDetails->adharBackImageURL, "aadhar_back");
    DownloadPhoto(kycDetails->panImageURL, "panImageURL");
    GlobalGameManager::instance->SetPlayerPersonalDetails(player);
    ShowKYCScreen(pageAfterFetch_);
}

void KYCScreenScript::DownloadPhoto(const std::string& address, const std::string& name) {
    if (address.empty() || !WebServices::instance) return;
    // The address names a document photo: it is not logged.
    if (name != "panImageURL") App().Log().Info("Sending imae download request = " + std::string(LogRedactor::kMask));
    WebServices::instance->DownloadImage(
        address, name, [self = engine::Ref<KYCScreenScript>(this)](engine::SpriteRef picture, const std::string& n) {
            if (self) self->OnPhotoDownloaded(picture, n);
        },
        true);
}

void KYCScreenScript::OnPhotoDownloaded(const engine::SpriteRef& picture, const std::string& name) {
    struct Side {
        const char* name;
        KYCScreens page;
        const char* node;
        std::shared_ptr<const engine::Texture> KycDetails::*image;
    };
    static constexpr Side kSides[] = {{"aadhar_front", KYCScreens::Adhar, "AdharFront", &KycDetails::adharFrontImage},
                                      {"aadhar_back", KYCScreens::Adhar, "AdharBack", &KycDetails::adharBackImage},
                                      {"panImageURL", KYCScreens::Pan, "PanFront", &KycDetails::panImage}};
    for (const Side& side : kSides) {
        if (name != side.name) continue;
        if (kycDetails && picture.texture) (*kycDetails).*side.image = picture.texture;
        engine::Node* page = Page(side.page);
        if (!page) return;
        KycPages::SetActive(*page, std::string(side.node) + "/Mask/Loading", false);
        if (picture.texture) KycPages::ShowPhoto(*page, side.node, picture.texture, "");
        return;
    }
}

void KYCScreenScript::OnOtpVerificationReply(const std::string& serverResponse) {
    HideLoading();
    const ServerReply reply(serverResponse);
    if (reply.SuccessCode() != 1) {
        ShowMessage(reply.Message());
        return;
    }
    if (kycDetails) {
        kycDetails->isMobileVerified = true;
        kycDetails->mobileStatus = KycReply::kVerified;
    }
    ShowKYCScreen(KYCScreens::Details);
}

void KYCScreenScript::OnResendOtpReply(const std::string& serverResponse) {
    HideLoading();
    ShowKYCScreen(KYCScreens::MobileOtpVerification);
    ShowMessage(ServerReply(serverResponse).Message());
}

void KYCScreenScript::OnSetKycReply(const std::string& serverResponse) {
    HideLoading();
    const ServerReply reply(serverResponse);
    const std::optional<int32_t> code = reply.SuccessCode();
    const std::string message = reply.Message();
    if (!reply.StatusTrue()) {
        ShowMessage(code == 6 ? message : kSomethingWentWrong);
        ClearMobileInput();
        return;
    }
    if (code == 1) {
        if (kycDetails) {
            kycDetails->adharFrontImage = KycPages::PhotoOf(Page(KYCScreens::Adhar), "AdharFront");
            kycDetails->adharBackImage = KycPages::PhotoOf(Page(KYCScreens::Adhar), "AdharBack");
            kycDetails->panImage = KycPages::PhotoOf(Page(KYCScreens::Pan), "PanFront");
        }
        if (Menu().isComeFromRedeem) Menu().ShowScreen(MainMenuScreens::PayoutManagement);
        else ShowKYCScreen(KYCScreens::Details);
    } else if (code == 4 && message.find("otp send") != std::string::npos) {
        ShowMessage("Please enter OTP sent to your mail id.");
        ShowKYCScreen(KYCScreens::MobileOtpVerification);
        // Only a number the server accepted replaces the stored one; none leaves it as it is.
        if (!changedMobileNumber.empty()) {
            Player().mobileNo = changedMobileNumber;
            GlobalGameManager::instance->SetPlayerPersonalDetails(Player());
        }
        ClearMobileInput();
    }
}

void KYCScreenScript::OnChangeMobileReply(const std::string& serverResponse) {
    HideLoading();
    const ServerReply reply(serverResponse);
    if (reply.SuccessCode() != 1) {
        changedMobileNumber.clear();
        ShowMessage(reply.Message());
        ClearMobileInput();
        return;
    }
    ShowMessage("OTP is sent on your mobile number, Please verify OTP");
    PlayerPersonalDetails& player = Player();
    player.mobileNo = changedMobileNumber;
    GlobalGameManager::instance->SetPlayerPersonalDetails(player);
    // The server asks the new number to be verified again.
    if (kycDetails) {
        kycDetails->isMobileVerified = false;
        kycDetails->mobileStatus = KycReply::kPending;
    }
    ReSendOtp(player.mobileNo);
}
