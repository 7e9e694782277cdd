/*
 * Runs the player's profile hub: its tabs, the KYC pages inside one of them, and the pop-ups.
 * Button names arrive in handleEvents, which opens a screen or starts a request; Send posts most
 * requests, and OnServerResponseFound frees the request's guard before a handler reads the reply.
 * Edits gather in the updateProfileData draft and the kycDetails record, and leave the hub when a
 * submit event sends them. Init must run before the buttons work, because it sets the player
 * record that the handlers dereference. Replies come later, so callbacks that use the hub hold a
 * Ref and test it first.
 */
#include "account/profilehub/ProfileManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "account/profile/AvatarChoice.h"
#include "account/profile/PasswordChange.h"
#include "account/profile/PlayerProfilleManager.h"
#include "account/profilehub/ProfileHubField.h"
#include "account/profilehub/ProfileHubStats.h"
#include "core/net/WebServices.h"
#include "core/net/replies/KycReply.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/requests/AddKycData.h"
#include "core/net/requests/SubmitFeedBackData.h"
#include "core/net/requests/UserIdData.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/LogRedactor.h"
#include "core/util/Utility.h"
#include "engine/anim/TweenManager.h"
#include "engine/app/Application.h"
#include "engine/log/Logger.h"
#include "engine/platform/Base64.h"
#include "engine/render/AssetLibrary.h"
#include "engine/render/PngEncoder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"

namespace {

constexpr const char* kSomethingWentWrong = "Something went wrong.";
constexpr const char* kNoReply = "Server response not found.";
constexpr const char* kThanks = "Thank you for submiting your feedback.";
constexpr engine::Color kOpenTab = engine::Color::White();
constexpr engine::Color kOtherTab{0.72f, 0.72f, 0.78f, 1};
constexpr const char* kPhotoTooLarge = "This photo is too large to send. Please choose a smaller one.";


// The document pictures the KYC record holds, by the name the gallery pick and the download use.
struct DocumentSide {
    // This text joins a request for a picture to its place in the record: the gallery and download
    // calls pass it and SideNamed looks it up. A name changed here but not at those calls would
    // get its pictures dropped.
    const char* name;
    KYCScreens page;
    const char* node;  // the Image under the page
    // A pointer to member, so that one loop or lookup can read or write the right texture of
    // whichever record is at hand.
    std::shared_ptr<const engine::Texture> KycDetails2::*image;
};
constexpr DocumentSide kSides[] = {{"aadhar_front", KYCScreens::Adhar, "Front", &KycDetails2::adharFrontImage},
                                   {"aadhar_back", KYCScreens::Adhar, "Back", &KycDetails2::adharBackImage},
                                   {"pan", KYCScreens::Pan, "Front", &KycDetails2::panImage}};

// The result points into the constant table, so it stays valid for the whole run. Null means an
// unknown name, and callers then ignore the picture.
const DocumentSide* SideNamed(std::string_view name) {
    for (const DocumentSide& side : kSides)
        if (side.name == name) return &side;
    return nullptr;
}

// The picture as the form's base64 PNG text; empty when there is none.
std::string PhotoText(const std::shared_ptr<const engine::Texture>& picture) {
    if (!picture) return "";
    const auto png = engine::PngEncoder::Encode(*picture);
    // A picture that fails to encode also gives empty text.
    return png ? engine::Base64::Encode(*png) : "";
}

}  // namespace

void ProfileManager::Awake() { instance = this; }

void ProfileManager::Start() { Init(ProfileScreens::Profile); }

void ProfileManager::OnDestroy() {
    // Downloads still out answer into a dead handle and are dropped.
    listOfImageDownloadCorotines.clear();
    // Another hub may have put itself here in its own Awake before this one is destroyed, so the
    // pointer is cleared only if it is still ours.
    if (instance == this) instance = nullptr;
}

MainMenuController& ProfileManager::Menu() const { return *MainMenuController::instance; }

// The enum value is the index into the array, so the order of the nodes in screens has to follow
// ProfileScreens, and that of kycScreens has to follow KYCScreens. An unset handle gives null,
// which callers must expect.
engine::Node* ProfileManager::Tab(ProfileScreens tab) const { return screens[static_cast<size_t>(tab)].Get(); }
engine::Node* ProfileManager::Page(KYCScreens page) const { return kycScreens[static_cast<size_t>(page)].Get(); }

// A missing parent, node or input field reads the same as an input left blank, so callers need
// just one check for empty text.
std::string ProfileManager::InputText(engine::Node* under, const char* path) const {
    engine::Node* node = under ? under->Find(path) : nullptr;
    auto* field = node ? node->GetComponent<engine::InputField>() : nullptr;
    return field ? field->GetText() : "";
}

// A path that leads to no label is skipped quietly, so a misspelled path shows up as a label that
// stops changing, not as an error.
void ProfileManager::SetText(engine::Node* under, std::string_view path, const std::string& text) const {
    engine::Node* node = under ? under->Find(path) : nullptr;
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ProfileManager::ShowMessage(const std::string& text) {
    if (MainMenuController::instance) Menu().ShowMessage(text, nullptr, "OK");
}

void ProfileManager::ShowLoading(bool show) {
    if (!MainMenuController::instance) return;
    if (show) Menu().ShowScreen(MainMenuScreens::LoadingScreen);
    else Menu().DestroyScreen(MainMenuScreens::LoadingScreen);
}

// ---- opening ----

void ProfileManager::Init(ProfileScreens screenNameToOpen) {
    if (!GlobalGameManager::instance) return;
    GlobalGameManager& game = *GlobalGameManager::instance;
    // Both pointers refer to the game manager's own records, not to copies. Changes made elsewhere
    // are seen here, and the pointers must not be used once that manager is gone.
    playerGameDetails = &game.GetPlayerPersonalDetails();
    playerProgressData = &game.GetPlayerProgressData();
    const PlayerPersonalDetails& player = *playerGameDetails;
    // A draft copied from the record. The field pop-ups change the draft and UpdateProfile sends
    // it; calling Init again throws away edits that were not sent.
    updateProfileData = {.userId = player.userId,
                         .name = player.userName,
                         .email = player.emailId,
                         .mobile = player.mobileNo,
                         .country_name = std::string("India")};
    changePasswordData = {.userId = player.userId, .oldPassword = {}, .newPassword = {}, .confirmPassword = {}};
    selectedSprite = GlobalGameManager::userProfileSprite;
    FillProfile();
    ShowScreen(screenNameToOpen);
}

// Name, email and mobile come from the draft, so edits not yet sent stay visible, while the wallet
// comes from the player record.
void ProfileManager::FillProfile() {
    engine::Node* tab = Tab(ProfileScreens::Profile);
    SetText(tab, "Card/Name/Value", updateProfileData.name.value_or(""));
    SetText(tab, "Card/Email/Value", updateProfileData.email.value_or(""));
    SetText(tab, "Card/Mobile/Value", updateProfileData.mobile.value_or(""));
    if (playerGameDetails) SetText(tab, "Card/Wallet/Value", "\u20B9 " + playerGameDetails->mainWallet);
    if (profilePicture) profilePicture->SetSprite(selectedSprite);
}

void ProfileManager::ShowScreen(ProfileScreens profileScreen) {
    const auto chosen = static_cast<size_t>(profileScreen);
    for (size_t i = 0; i < screens.size(); ++i) {
        if (engine::Node* tab = screens[i].Get()) tab->SetActive(i == chosen);
        engine::Button* b = button[i].Get();
        if (!b) continue;
        // With its button disabled, the open tab cannot be tapped again, which would empty a
        // half-written support message or repeat the KYC steps below.
        b->SetInteractable(i != chosen);
        // The open tab's button stands out; the others are dimmed.
        if (auto* image = b->GetNode().GetComponent<engine::Image>()) image->SetColor(i == chosen ? kOpenTab : kOtherTab);
    }
    // The field pop-up is shared by the tabs, so it is closed on a switch; left open, it would
    // still submit a field of the tab just left.
    if (engine::Node* popUp = fieldPopUp.Get()) popUp->SetActive(false);
    if (profileScreen == ProfileScreens::Support) {
        engine::Node* tab = Tab(ProfileScreens::Support);
        engine::Node* node = tab ? tab->Find("Text") : nullptr;
        if (auto* input = node ? node->GetComponent<engine::InputField>() : nullptr) input->SetText("");
    } else if (profileScreen == ProfileScreens::Kyc) {
        // A record already fetched is shown from memory. When the menu asked for the bank page a
        // fetch is made even so, because OnKycReply is the place that turns that wish into the
        // page shown.
        const bool bankAsked = MainMenuController::instance && Menu().defaultKycScreen == KYCScreens::BankDetails;
        if (kycDetails && !bankAsked) ShowKYCScreen(KYCScreens::Details);
        else FetchKyc();
    }
}

void ProfileManager::FetchKyc() {
    if (!playerGameDetails) return;
    ShowLoading(true);
    Send(RequestType::GetKycDetails, RequestBody(UserIdData{playerGameDetails->userId}));
}

// Pages exclude one another, so the whole set is hidden before one is shown. The labels are filled
// again on each call, which is how a changed record reaches the screen after a reply.
void ProfileManager::ShowKYCScreen(KYCScreens kycScreen) {
    for (const auto& page : kycScreens)
        if (engine::Node* node = page.Get()) node->SetActive(false);
    kycPage_ = kycScreen;
    if (engine::Node* page = Page(kycScreen)) page->SetActive(true);
    FillKyc();
}

void ProfileManager::FillKyc() {
    // Stands in until the first KYC reply, so the lines below need no null test. It is static
    // because the reference has to stay valid after the conditional.
    static const KycDetails2 kNoRecord;
    const KycDetails2& kyc = kycDetails ? *kycDetails : kNoRecord;
    engine::Node* details = Page(KYCScreens::Details);
    // The number itself belongs to the player record, and only its verification status is part of
    // the KYC record.
    SetText(details, "Mobile/Value", playerGameDetails ? playerGameDetails->mobileNo : "");
    SetText(details, "Mobile/Status", kyc.mobileStatus);
    SetText(details, "Adhar/Value", kyc.adharStatus);
    SetText(details, "Pan/Value", kyc.panStatus);
    SetText(details, "Bank/Value", kyc.bankStatus);
    // Document and account numbers are shown on their own pages only.
    SetText(Page(KYCScreens::Adhar), "Number/Value", kyc.adharNo);
    SetText(Page(KYCScreens::Adhar), "Reason", kyc.adharRejectionMessage);
    SetText(Page(KYCScreens::Pan), "Number/Value", kyc.panNo);
    SetText(Page(KYCScreens::Pan), "Reason", kyc.panRejectionMessage);
    engine::Node* bank = Page(KYCScreens::BankDetails);
    SetText(bank, "AccountHolderName/Value", kyc.accountHolderName);
    SetText(bank, "AccountNo/Value", kyc.accountNo);
    SetText(bank, "IFSC/Value", kyc.ifscCode);
    SetText(bank, "BankName/Value", kyc.bankName);
    SetText(bank, "BankAddress/Value", kyc.bankAddress);
    SetText(bank, "Reason", kyc.bankRejectionMessage);
    for (const DocumentSide& side : kSides) {
        engine::Node* page = Page(side.page);
        engine::Node* node = page ? page->Find(side.node) : nullptr;
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        // The member is selected by side.image first and then read from kyc. A side without a
        // picture keeps the sprite its node already has.
        if (image && kyc.*side.image) image->SetSprite(engine::SpriteRef(kyc.*side.image));
    }
}

// ---- buttons ----

void ProfileManager::handleEvents(const std::string& eventName) {
    // The handlers called below dereference the menu, the game manager and the player record
    // without testing them again, so this check has to stay ahead of the dispatch. A click that
    // comes before Init has filled the record does nothing.
    if (!MainMenuController::instance || !GlobalGameManager::instance || !playerGameDetails) return;
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    static const std::pair<const char*, ProfileScreens> kTabs[] = {{"profile", ProfileScreens::Profile},
                                                                   {"transactions", ProfileScreens::Transactions},
                                                                   {"kyc", ProfileScreens::Kyc},
                                                                   {"support", ProfileScreens::Support}};
    static const std::pair<const char*, KYCScreens> kPages[] = {{"kyc_details", KYCScreens::Details},
                                                                {"kyc_add_mobile", KYCScreens::EnterMobile},
                                                                {"edit_mobile", KYCScreens::MobileChangeOrVerify},
                                                                {"kyc_email", KYCScreens::MobileChangeOrVerify},
                                                                {"kyc_bank", KYCScreens::BankDetails}};
    // Names are tried against the tabs, then the KYC pages, then the editable fields, and last the
    // chain of single actions. The first match ends the search, so a name used in two places would
    // reach the earlier one.
    for (const auto& [name, tab] : kTabs)
        if (eventName == name) return ShowScreen(tab);
    for (const auto& [name, page] : kPages)
        if (eventName == name) return ShowKYCScreen(page);
    if (const ProfileHubField* field = ProfileHubField::ForEvent(eventName)) return OpenFieldPopUp(*field);

    const KycDetails2 none;
    const KycDetails2& kyc = kycDetails ? *kycDetails : none;
    if (eventName == "kyc_adhar") OpenDocumentPage(KYCScreens::Adhar, kyc.isAdharVerified, kyc.isPanVerified);
    else if (eventName == "kyc_pan") OpenDocumentPage(KYCScreens::Pan, kyc.isPanVerified, kyc.isAdharVerified);
    else if (eventName == "submit_field") {
        if (onClickOnSubmitFeild) onClickOnSubmitFeild();
    } else if (eventName == "back_field") {
        if (engine::Node* popUp = fieldPopUp.Get()) popUp->SetActive(false);
    } else if (eventName == "update_profile") UpdateProfile();
    else if (eventName == "change_password") OpenPasswordPopUp();
    else if (eventName == "submit_password") SubmitPassword();
    else if (eventName == "cancel_change_password") {
        if (engine::Node* popUp = changePassword.Get()) popUp->SetActive(false);
    } else if (eventName == "show_verify_mobile") StartMobileVerification();
    else if (eventName == "resend_otp") ReSendOtp(playerGameDetails->mobileNo);
    else if (eventName == "submit_otp") SubmitOtp();
    else if (eventName == "kyc_submit_mobile") SubmitMobileChange();
    else if (eventName == "submit_adhar_details") SubmitKyc(KYCScreens::Adhar);
    else if (eventName == "submit_pan_details") SubmitKyc(KYCScreens::Pan);
    else if (eventName == "submit_bank_details") SubmitKyc(KYCScreens::BankDetails);
    else if (eventName == "choose_adhar_front") LoadImageFromGallary("aadhar_front");
    else if (eventName == "choose_adhar_back") LoadImageFromGallary("aadhar_back");
    else if (eventName == "choose_pan") LoadImageFromGallary("pan");
    else if (eventName == "change_photo" || eventName == "close_photo") {
        // One branch serves both buttons: the comparison is true for change_photo, which shows the
        // pop-up, and false for close_photo, which hides it.
        if (engine::Node* popUp = playerProfileSelectPopUp.Get()) popUp->SetActive(eventName == "change_photo");
    } else if (eventName == "view_stats") ShowStats();
    else if (eventName == "close_player_stats") {
        if (engine::Node* popUp = playerStats.Get()) popUp->SetActive(false);
    } else if (eventName == "submit_feedback") SubmitFeedback();
    else if (eventName == "logout") AskLogout();
    else if (eventName == "back") {
        // Forgets a request for the bank page on the way out. Without this, the KYC tab would keep
        // fetching and landing on the bank page at later visits.
        Menu().defaultKycScreen = KYCScreens::Details;
        Menu().ShowScreen(MainMenuScreens::MainMenu);
    } else App().Log().Error("Unhandled event in profile hub = " + eventName);
}

// One pop-up serves every editable field. The field description supplies the heading, the hint and
// the keyboard type, and the stored callback remembers which field the submit button stands for.
void ProfileManager::OpenFieldPopUp(const ProfileHubField& field) {
    engine::Node* popUp = fieldPopUp.Get();
    if (!popUp) return;
    popUp->SetActive(true);
    SetText(popUp, "Heading/Text", std::string(field.heading));
    if (fieldPopUpDesc) fieldPopUpDesc->SetText(std::string(field.description));
    if (fieldPopUpInputField) {
        fieldPopUpInputField->SetText("");
        fieldPopUpInputField->contentType = field.contentType;
    }
    // The description is held by reference, so it must outlive the pop-up. Opening another field
    // replaces the callback, which keeps submit_field on the field shown last.
    onClickOnSubmitFeild = [this, &field] { KeepFieldEntry(field); };
}

void ProfileManager::KeepFieldEntry(const ProfileHubField& field) {
    const std::string entry = fieldPopUpInputField ? fieldPopUpInputField->GetText() : "";
    // A refused entry leaves the pop-up open with its text, so the player can correct it instead
    // of typing it again.
    if (!field.isValid(entry)) {
        ShowMessage(std::string(field.refusal));
        return;
    }
    // These are pointers to members of the draft and of the KYC record, and a profile field takes
    // precedence. Nothing is sent here: a profile entry waits for UpdateProfile, a KYC entry for
    // SubmitKyc.
    if (field.profileField) updateProfileData.*field.profileField = entry;
    // The KYC pages open only after a fetch; a record made here would stop the next one.
    else if (field.kycField && kycDetails) (*kycDetails).*field.kycField = entry;
    // The path is looked up from the hub's own node, so it must name the tab or page as well as
    // the label.
    SetText(&GetNode(), field.shownIn, entry);
    if (engine::Node* popUp = fieldPopUp.Get()) popUp->SetActive(false);
}

// The document's own flag is tested first. With both flags true the player is asked to confirm and
// can still go on; with only the other flag true the page is refused; with neither it opens at
// once.
void ProfileManager::OpenDocumentPage(KYCScreens page, bool verified, bool otherSubmitted) {
    const bool aadhaar = page == KYCScreens::Adhar;
    if (verified) {
        Menu().ShowMessage(std::string("Your ") + (aadhaar ? "aadhaar" : "pan") +
                               " is already verified are you sure you wants to update your " +
                               (aadhaar ? "aadhaar" : "pan") + " details?",
                           [self = engine::Ref<ProfileManager>(this), page] {
                               if (self) self->ShowKYCScreen(page);
                           },
                           nullptr, "Yes", "No");
    } else if (otherSubmitted) {
        ShowMessage(std::string("You have already submited your ") + (aadhaar ? "pan" : "aadhaar") +
                    " details you cannot upload multiple documents");
    } else {
        ShowKYCScreen(page);
    }
}

void ProfileManager::OpenPasswordPopUp() {
    // Only a phone login gets past this point; a player who came in another way is told which
    // login type is in use.
    if (playerGameDetails->loginType != LoginType::phone) {
        ShowMessage("You have login with " + std::string(NameOf(playerGameDetails->loginType)) +
                    " you cannot change your password");
        return;
    }
    engine::Node* popUp = changePassword.Get();
    if (!popUp) return;
    // Emptied at each opening, so passwords typed before a cancel do not reappear.
    for (const char* name : {"OldPassword", "NewPassword", "ConfirmPassword"}) {
        engine::Node* node = popUp->Find(std::string("Bg/") + name);
        if (auto* input = node ? node->GetComponent<engine::InputField>() : nullptr) input->SetText("");
    }
    popUp->SetActive(true);
}

void ProfileManager::SubmitPassword() {
    engine::Node* popUp = changePassword.Get();
    changePasswordData.oldPassword = InputText(popUp, "Bg/OldPassword");
    changePasswordData.newPassword = InputText(popUp, "Bg/NewPassword");
    changePasswordData.confirmPassword = InputText(popUp, "Bg/ConfirmPassword");
    // The guard turns a second tap away while a request is out. From here on, each way out has to
    // release it, either in the callback or after a submission that was not sent.
    if (!passwordChange_.TryStart()) return;
    const bool sent = PasswordChange::Submit(
        App(), *changePasswordData.oldPassword, *changePasswordData.newPassword, *changePasswordData.confirmPassword,
        [self = engine::Ref<ProfileManager>(this)](bool accepted) {
            if (!self) return;
            self->passwordChange_.Finish();
            // A refused change keeps the pop-up open with what was typed, ready for another try.
            if (engine::Node* p = self->changePassword.Get(); p && accepted) p->SetActive(false);
        });
    // Nothing went out, so the guard is given back here; if it stayed taken, later attempts would
    // stop at TryStart.
    if (!sent) passwordChange_.Finish();
}

void ProfileManager::UpdateProfile() {
    // The order matters: without a web service the test ends before TryStart, so the guard is not
    // taken for a request that cannot be made.
    if (!WebServices::instance || !profileUpdate_.TryStart()) return;
    ShowLoading(true);
    // The player can go on editing while the request is out. This copy makes sure that the values
    // stored on success are the ones the server was sent, not the draft as it stands by then.
    const UpdateProfileData sent = updateProfileData;
    WebServices::instance->SendRequest(
        RequestType::UpdateProfile, RequestBody(sent), true, true,
        [self = engine::Ref<ProfileManager>(this), sent](RequestType, const std::string& reply, bool,
                                                         const std::string& error) {
            // Only the guard depends on the hub. The reply is handled below even if the hub has
            // been closed, so leaving early does not lose an accepted update.
            if (self) self->profileUpdate_.Finish();
            // Stores the record and the progress with the chosen avatar once the server took them.
            PlayerProfilleManager::OnServerResponseFound(reply, error, sent.name.value_or(""),
                                                         sent.email.value_or(""), sent.mobile.value_or(""));
        });
}

void ProfileManager::SubmitMobileChange() {
    const std::string mobile = InputText(Page(KYCScreens::EnterMobile), "Mobile");
    if (!Utility::IsValidMobileNo(mobile)) {
        ShowMessage("Please enter valid mobile number.");
        return;
    }
    // Taken after the number has been checked, so a refused number does not leave the guard held.
    if (!mobileChange_.TryStart()) return;
    // The record takes the number only once the server accepts it.
    changedMobileNumber = mobile;
    const PlayerPersonalDetails& player = *playerGameDetails;
    ShowLoading(true);
    // This request travels as form fields, so the body is empty. Email and name are taken from the
    // stored record and not from the draft, which keeps unsent edits out of a change of number.
    Send(RequestType::ChangeMobile, "",
         engine::HttpFields{{"mobile", mobile},
                            {"userId", player.userId},
                            {"email", player.emailId},
                            {"country_name", "India"},
                            {"name", player.userName}});
}

void ProfileManager::StartMobileVerification() {
    if (playerGameDetails->mobileNo.empty()) {
        ShowMessage("Please add mobile number to verify it.");
        return;
    }
    // Without a fetched record the status is not known here, so the OTP is requested anyway.
    if (kycDetails && kycDetails->isMobileVerified) {
        ShowMessage("Your mobile number already verified.");
        return;
    }
    ReSendOtp(playerGameDetails->mobileNo);
}

// Also makes the first send, from StartMobileVerification and after an accepted change of number.
// The OTP page opens without waiting for the reply, and no loading screen is shown.
void ProfileManager::ReSendOtp(const std::string& mobile) {
    ShowKYCScreen(KYCScreens::MobileOtpVerification);
    Send(RequestType::ResendOtp, engine::AsciiJsonWriter::Write(nlohmann::ordered_json{{"mobile", mobile}}));
}

void ProfileManager::SubmitOtp() {
    const std::string otp = InputText(Page(KYCScreens::MobileOtpVerification), "OTP");
    if (otp.empty()) {
        ShowMessage("Please enter valid OTP");
        return;
    }
    if (!otpCheck_.TryStart()) return;
    ShowLoading(true);
    // The number is read from the player record. OnChangeMobileReply writes a new number there
    // before it asks for an OTP, so the code is checked against the number it was requested for.
    Send(RequestType::OtpVerification, "", engine::HttpFields{{"mobile", playerGameDetails->mobileNo}, {"otp", otp}});
}

void ProfileManager::SubmitKyc(KYCScreens page) {
    // A missing record counts as unverified. This test also makes it valid to dereference
    // kycDetails further down.
    if (!kycDetails || !kycDetails->isMobileVerified) {
        ShowMessage("Please verify your mobile number.");
        return;
    }
    // Until a download is answered, the record may lack a picture that the server has, and a
    // submission would carry empty text in its place.
    if (!listOfImageDownloadCorotines.empty()) {
        ShowMessage("Please wait, your documents are still loading.");
        return;
    }
    const KycDetails2& kyc = *kycDetails;
    // Every part the submission does not carry goes as empty text.
    AddKycData body{.userId = playerGameDetails->userId,
                    .mobile = playerGameDetails->mobileNo,
                    .aadharUserName = "",
                    .panUserName = "",
                    .aadharNo = "",
                    .panNo = "",
                    .aadharFrontImg = "",
                    .aadharBackImg = "",
                    .panImg = "",
                    .accno = "",
                    .accHolderName = "",
                    .ifsc = "",
                    .bankName = "",
                    .bankCity = ""};
    // Only the chosen page's parts are filled in. A bank submission, for instance, carries its
    // five bank values while both document numbers and the three pictures stay empty.
    if (page == KYCScreens::BankDetails) {
        body.accno = kyc.accountNo;
        body.accHolderName = kyc.accountHolderName;
        body.ifsc = kyc.ifscCode;
        body.bankName = kyc.bankName;
        body.bankCity = kyc.bankAddress;
    } else if (page == KYCScreens::Adhar) {
        body.aadharNo = kyc.adharNo;
        body.aadharFrontImg = PhotoText(kyc.adharFrontImage);
        body.aadharBackImg = PhotoText(kyc.adharBackImage);
    } else {
        body.panNo = kyc.panNo;
        body.panImg = PhotoText(kyc.panImage);
    }
    // The limit applies to the base64 text, not to the picture file. Base64 writes 4 characters
    // for 3 bytes, so a PNG of 3,000,000 bytes counts as 4,000,000. A text of exactly
    // MAX_FILE_SIZE still passes.
    for (const RequestText* photo : {&body.aadharFrontImg, &body.aadharBackImg, &body.panImg}) {
        if (static_cast<double>(photo->value_or("").size()) > MAX_FILE_SIZE) {
            ShowMessage(kPhotoTooLarge);
            return;
        }
    }
    // Comes after the refusals above, so none of them can leave the guard held. From here Send
    // takes over: it frees the guard at once if there is no web service, or else when the reply
    // comes.
    if (!kycSubmit_.TryStart()) return;
    ShowLoading(true);
    Send(RequestType::SetKycDetails, RequestBody(body));
}

void ProfileManager::SubmitFeedback() {
    // The input is emptied once sent, so a tap while the message is out is not an empty message.
    if (feedback_.Busy()) return;
    const std::string message = InputText(Tab(ProfileScreens::Support), "Text");
    if (message.empty()) {
        ShowMessage("Please write your queries or ideas.");
        return;
    }
    // The result needs no check, since Busy was tested at the top and nothing after it takes the
    // guard. Taking it this late means that an empty message does not hold it.
    feedback_.TryStart();
    SubmitFeedBackData body{.userId = playerGameDetails->userId, .title = std::string(" "), .message = message};
    ShowLoading(true);
    Send(RequestType::Report, RequestBody(body));
    engine::Node* tab = Tab(ProfileScreens::Support);
    engine::Node* node = tab ? tab->Find("Text") : nullptr;
    if (auto* input = node ? node->GetComponent<engine::InputField>() : nullptr) input->SetText("");
}

// The callback captures nothing and looks up both managers again when the player answers, so it
// does not depend on the hub still being there. The wipe comes before the menu is shown.
void ProfileManager::AskLogout() {
    Menu().ShowMessage(
        "Are you sure you want to logout",
        [] {
            // The home's logout: every stored key and the stored password go.
            if (GlobalGameManager::instance) GlobalGameManager::instance->LogOutAndWipe();
            if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
        },
        nullptr, "Yes", "No");
}

void ProfileManager::ShowStats() {
    engine::Node* popUp = playerStats.Get();
    if (!popUp || !playerProgressData) return;
    popUp->SetActive(true);
    // The number of the mode is part of the node path: the quick bar of mode 1 is
    // Bg/Mode1/Quick/Bar/Fill. Mode values therefore have to run from 0 without gaps and match the
    // sections of the layout.
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        const ProfileHubStats stats = ProfileHubStats::For(*playerProgressData, static_cast<GameMode>(mode));
        const std::string section = "Bg/Mode" + std::to_string(mode) + "/";
        const std::pair<const char*, const ProfileHubStats::Row*> rows[] = {
            {"Classic", &stats.classic}, {"Quick", &stats.quick}, {"Average", &stats.average}};
        for (const auto& [name, row] : rows) {
            SetText(popUp, section + name + "/Text", row->text);
            engine::Node* bar = popUp->Find(section + name + "/Bar/Fill");
            if (auto* image = bar ? bar->GetComponent<engine::Image>() : nullptr) {
                // Emptied first so that the bar grows from zero at each opening. For 3 wins in 5
                // games it then runs up to 0.6.
                image->SetFillAmount(0);
                App().Tweens().Fill(*image, row->fraction, kStatsBarSeconds);
            }
        }
    }
}

// ---- avatar and pictures ----

void ProfileManager::OnChangeProfileImage(const engine::SpriteRef& choosenProfile) {
    // Remembered because FillProfile draws this sprite: after a change of number, for example, the
    // card is filled again and must keep the new choice.
    selectedSprite = choosenProfile;
    changeProfile(choosenProfile);
    if (engine::Node* popUp = playerProfileSelectPopUp.Get()) popUp->SetActive(false);
}

void ProfileManager::changeProfile(const engine::SpriteRef& pic) {
    // Memory only: the avatar is stored with the next accepted profile update.
    AvatarChoice::Choose(pic);
    if (profilePicture) profilePicture->SetSprite(pic);
}

void ProfileManager::DownloadPhoto(const std::string& address, const std::string& name) {
    if (address.empty() || !WebServices::instance) return;
    // Listed before the request starts, so the entry is there to be erased however soon the answer
    // comes. An entry left behind would make SubmitKyc refuse for as long as it stayed.
    listOfImageDownloadCorotines.push_back(name);
    WebServices::instance->DownloadImage(
        address, name,
        [self = engine::Ref<ProfileManager>(this)](engine::SpriteRef picture, const std::string& n) {
            if (self) self->OnImageDownloadComplete(picture, n);
        },
        true);
}

void ProfileManager::OnImageDownloadComplete(const engine::SpriteRef& downloadedSprite, const std::string& imageName) {
    // Erased ahead of the checks below, so a download that brought no picture also ends the wait
    // in SubmitKyc.
    std::erase(listOfImageDownloadCorotines, imageName);
    const DocumentSide* side = SideNamed(imageName);
    if (!side || !kycDetails || !downloadedSprite.texture) return;
    (*kycDetails).*side->image = downloadedSprite.texture;
    // Pictures arrive one by one after the page has opened, so the page is filled again for each.
    FillKyc();
}

void ProfileManager::LoadImageFromGallary(const std::string& imageName) {
    // The picker answers later with nothing but a path, so the side it was opened for is kept here
    // until OnImageLoadedSuccessfully reads it.
    loadingImageName = imageName;
    App().Gallery().Pick([self = engine::Ref<ProfileManager>(this)](std::optional<std::string> path) {
        // No path means that nothing was picked; the picture already there stays and no message is
        // shown.
        if (!self || !path) return;
        std::string error;
        auto texture = engine::AssetLibrary::LoadTexture(*path, error);
        if (!texture) {
            self->App().Log().Error("picked picture not readable: " + error);
            self->ShowMessage("This picture could not be read. Please choose another one.");
            return;
        }
        self->OnImageLoadedSuccessfully(engine::SpriteRef(std::shared_ptr<const engine::Texture>(texture)));
    });
}

void ProfileManager::OnImageLoadedSuccessfully(const engine::SpriteRef& imageSprite) {
    const DocumentSide* side = SideNamed(loadingImageName);
    // A picked picture needs a fetched record to go into, and is dropped without one. It is kept
    // in memory, replaces the downloaded one, and is uploaded by the next SubmitKyc for its page.
    if (!side || !imageSprite.texture || !kycDetails) return;
    (*kycDetails).*side->image = imageSprite.texture;
    FillKyc();
}

// ---- requests and replies ----

void ProfileManager::Send(RequestType requestType, std::string body, std::optional<engine::HttpFields> form) {
    if (!WebServices::instance) {
        // Callers take the guard before they call Send. With no service there will be no reply to
        // free it, so it is freed here and the action can be tried again.
        if (RequestInFlight* guard = GuardOf(requestType)) guard->Finish();
        return;
    }
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<ProfileManager>(this)](RequestType type, const std::string& reply, bool showError,
                                                   const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        },
        std::move(form));
}

// Links a request type to the guard its sender took, so that Send and OnServerResponseFound can
// free it. Null stands for a request without one, such as the KYC fetch. A new guarded request
// sent through Send needs a case here, or its guard stays taken after the first use. The profile
// and password guards are absent because their own callbacks free them.
RequestInFlight* ProfileManager::GuardOf(RequestType requestType) {
    switch (requestType) {
        case RequestType::ChangeMobile: return &mobileChange_;
        case RequestType::OtpVerification: return &otpCheck_;
        case RequestType::SetKycDetails: return &kycSubmit_;
        case RequestType::Report: return &feedback_;
        default: return nullptr;
    }
}

void ProfileManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                           bool isShowErrorMessage, const std::string& errorMessage) {
    // Freed before anything is examined, so a failed request can be repeated just like an answered
    // one.
    if (RequestInFlight* guard = GuardOf(requestType)) guard->Finish();
    // ReSendOtp puts up no loading screen. Its reply must not take down one that belongs to
    // another request, such as an OTP check sent in the meantime.
    if (requestType != RequestType::ResendOtp) ShowLoading(false);
    // Two cases end here: an error that is meant to be shown, and an empty reply. An error text
    // without the show flag does not stop a reply that has content.
    if ((isShowErrorMessage && !errorMessage.empty()) || serverResponse.empty()) {
        // The number was waiting for the server's consent, which did not come, so it must not
        // reach the record later.
        if (requestType == RequestType::ChangeMobile) changedMobileNumber.clear();
        ShowMessage(!errorMessage.empty() ? errorMessage : kNoReply);
        return;
    }
    const ServerReply reply(serverResponse);
    switch (requestType) {
        case RequestType::OtpVerification:
            // The code is optional, and a missing one compares unequal to 1, so a reply without a
            // code is treated as a refusal.
            if (reply.SuccessCode() != 1) return ShowMessage(reply.Message());
            if (kycDetails) {
                // The local record is marked straight away instead of being fetched again, so the
                // details page shows the new state and SubmitKyc stops refusing.
                kycDetails->isMobileVerified = true;
                kycDetails->mobileStatus = KycReply::kVerified;
            }
            return ShowKYCScreen(KYCScreens::Details);
        case RequestType::ResendOtp:
            ShowKYCScreen(KYCScreens::MobileOtpVerification);
            return ShowMessage(reply.Message());
        case RequestType::GetKycDetails: return OnKycReply(serverResponse);
        case RequestType::SetKycDetails: return OnSetKycReply(serverResponse);
        case RequestType::ChangeMobile: return OnChangeMobileReply(serverResponse);
        case RequestType::Report: return OnReportReply(serverResponse);
        default: App().Log().Error("Unhandled reply in profile hub = " + std::string(RequestTypeName(requestType)));
    }
}

void ProfileManager::OnKycReply(const std::string& serverResponse) {
    // The reply holds document and account numbers, so it goes through the redactor before it
    // reaches the log.
    App().Log().Info("profile hub kyc reply = " + LogRedactor::Redact(serverResponse));
    const KycReply reply(serverResponse);
    if (!reply.Found()) {
        const std::string message = reply.Message();
        return ShowMessage(message.empty() ? kSomethingWentWrong : message);
    }
    PlayerPersonalDetails& player = *playerGameDetails;
    // Replaces the whole record, including entries that were typed but not submitted.
    kycDetails = reply.Details2(player.userId);
    reply.ApplyTo(player);
    GlobalGameManager::instance->SetPlayerPersonalDetails(player);
    // Started after the record is in place, because OnImageDownloadComplete drops a picture when
    // there is no record to hold it. A document without an address is skipped by DownloadPhoto.
    DownloadPhoto(kycDetails->adharFrontImageURL, "aadhar_front");
    DownloadPhoto(kycDetails->adharBackImageURL, "aadhar_back");
    DownloadPhoto(kycDetails->panImageURL, "pan");
    const bool bankAsked = Menu().defaultKycScreen == KYCScreens::BankDetails;
    ShowKYCScreen(bankAsked ? KYCScreens::BankDetails : KYCScreens::Details);
}

void ProfileManager::OnSetKycReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    const std::optional<int32_t> code = reply.SuccessCode();
    const std::string message = reply.Message();
    // Success takes both a true status and code 1; either one alone falls through to the cases
    // below.
    if (reply.StatusTrue() && code == 1) {
        // The pictures sent stay on the record; the page shows the verification state.
        ShowMessage(message.empty() ? "Your details are submitted." : message);
        return ShowKYCScreen(KYCScreens::Details);
    }
    // Code 4 is not enough by itself: the message has to contain this exact text, in this case,
    // before the OTP page opens. With other wording the player gets the general failure message.
    if (code == 4 && message.find("otp send") != std::string::npos) {
        ShowMessage("Please enter OTP sent to your mail id.");
        return ShowKYCScreen(KYCScreens::MobileOtpVerification);
    }
    // Only code 6 passes the server's own wording on. Another code, or none, gives the general
    // text.
    ShowMessage(code == 6 ? message : kSomethingWentWrong);
}

void ProfileManager::OnChangeMobileReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    if (reply.SuccessCode() != 1) {
        changedMobileNumber.clear();
        return ShowMessage(reply.Message());
    }
    ShowMessage("OTP is sent on your mobile number, Please verify OTP");
    PlayerPersonalDetails& player = *playerGameDetails;
    // Takes the accepted number and empties the waiting one in a single step, so it cannot be
    // applied twice.
    player.mobileNo = std::exchange(changedMobileNumber, "");
    GlobalGameManager::instance->SetPlayerPersonalDetails(player);
    // The draft has to follow the record; otherwise the next profile update would send the old
    // number back to the server.
    updateProfileData.mobile = player.mobileNo;
    FillProfile();
    // The server asks the new number to be verified again.
    if (kycDetails) {
        kycDetails->isMobileVerified = false;
        kycDetails->mobileStatus = KycReply::kPending;
    }
    // Runs last, when the record already holds the new number that SubmitOtp will send along with
    // the code. It also moves the player on to the OTP page.
    ReSendOtp(player.mobileNo);
}

void ProfileManager::OnReportReply(const std::string& serverResponse) {
    const ServerReply reply(serverResponse);
    // A report is accepted with code 2, unlike the other replies handled here, where 1 means
    // success. Any other code shows the server's message.
    ShowMessage(reply.SuccessCode() == 2 ? kThanks : reply.Message());
}
