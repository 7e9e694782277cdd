/*
 * Leads the player through submitting an Aadhaar or PAN card: number, name, choice of camera or
 * gallery, photos, preview and upload. ShowScreen is the hub: it switches pages and prepares the
 * one that opens from idType, isEnteringName, adharImgIndex and useCamera, so these must be set
 * before it is called. Each accepted photo is kept as a texture for display and as Base64 PNG text
 * in the form that is sent. Aadhaar passes through the capture page twice, PAN once. Permission,
 * gallery and server answers arrive through callbacks that first check the wizard still exists.
 */
#include "wallet/kycwizard/KYCVerification.h"

#include <algorithm>
#include <optional>

#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/replies/ServerReply.h"
#include "core/state/GlobalGameManager.h"
#include "core/util/LogRedactor.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/json/AsciiJsonWriter.h"
#include "engine/net/ImageDecoder.h"
#include "engine/platform/Base64.h"
#include "engine/render/PngEncoder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "wallet/kyc/KYCScreenScript.h"
#include "wallet/kycwizard/WebCamera.h"

namespace {

constexpr const char* kCameraRefused =
    "Camera access is not allowed. You can upload a photo of your card from the gallery instead.";
constexpr const char* kNoCamera = "No camera is available. Please upload a photo of your card from the gallery.";
constexpr const char* kUnreadablePhoto = "This photo could not be read. Please take or choose it again.";
constexpr float kDisabledAlpha = 0.45f;  // a button that cannot be tapped yet

// Null when there is no menu, so callers test it each time.
MainMenuController* Menu() { return MainMenuController::instance; }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// "8 MB" for whole megabytes, else kilobytes rounded up.
std::string SizeText(int64_t bytes) {
    constexpr int64_t kMegabyte = 1024 * 1024;
    if (bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
    // Adding 1023 before the division rounds up: 1500000 bytes give 1465 KB, where plain division
    // would give 1464.
    return std::to_string((bytes + 1023) / 1024) + " KB";
}

}  // namespace

void KYCVerification::Awake() { instance = this; }

void KYCVerification::OnDestroy() {
    // Clears the pointer only if it is still this object's, so destroying an older wizard does not
    // unregister a newer one.
    if (instance == this) instance = nullptr;
}

// Starts a fresh run whenever the wizard is enabled: the answers, the photo index and the form of
// an earlier run are dropped. Without a game manager the personal details keep their former value
// and the document type falls back to Aadhaar.
void KYCVerification::OnEnable() {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (game) playerPersonalDetails = game->GetPlayerPersonalDetails();
    idNumber.clear();
    idName.clear();
    isEnteringName = false;
    adharImgIndex = 0;
    idType = game && game->selectId == 1 ? IDType::PAN : IDType::Aadhaar;
    // Must come after the resets above, because preparing the field page reads idType and
    // isEnteringName.
    ShowScreen(KYCScreen::FieldPopup);
    // Replacing the whole list also removes photos and numbers from a previous run, so a PAN
    // submission does not carry along an earlier Aadhaar card.
    form = {{"userId", playerPersonalDetails.userId}, {"mobile", playerPersonalDetails.mobileNo}};
    updateKYCData = AddKycData{};
    updateKYCData.userId = playerPersonalDetails.userId;
    updateKYCData.mobile = playerPersonalDetails.mobileNo;
}

// ---- pages ----

void KYCVerification::ShowScreen(KYCScreen screen) {
    // The camera runs only while the capture page is up. Going from the capture page to itself, as
    // between the two Aadhaar sides, leaves it running, and SetUpCaptureScreen relies on that.
    if (screen != KYCScreen::CaptureScreen)
        if (WebCamera* camera = webCamera.Get()) camera->StopCamera();
    for (int i = 0; i < kScreenCount; ++i)
        if (engine::Node* page = screens[static_cast<size_t>(i)].Get()) page->SetActive(i == static_cast<int>(screen));
    // Preparation comes last, after the page is active. SetUpCaptureScreen may call ShowScreen
    // again to go back to the choice page; that works because nothing after the switch would undo
    // the inner call.
    switch (screen) {
        case KYCScreen::CaptureType:
            if (engine::Node* heading = Screen(screen) ? Screen(screen)->Find("Heading") : nullptr)
                SetText(heading->GetComponent<engine::Text>(),
                        "Choose how to submit your " + TypeName(idType) + " card");
            break;
        case KYCScreen::FieldPopup: PrepareField(); break;
        case KYCScreen::CaptureScreen: SetUpCaptureScreen(); break;
        default: break;
    }
}

// The same page asks for the number first and the name second, with isEnteringName telling which.
// The text is cleared each time, so the number does not linger in the name field. The keyboard
// type follows the question: digits for Aadhaar, letters and digits for PAN, free text for a name.
void KYCVerification::PrepareField() {
    if (!fieldInput) return;
    fieldInput->SetText("");
    const bool aadhaar = idType == IDType::Aadhaar;
    if (!isEnteringName) {
        SetText(fieldHeading,
                aadhaar ? "Please Enter Your 12 Digit Aadhaar Number" : "Please Enter Your PAN Number");
        fieldInput->placeholder = "Enter ID Number";
        fieldInput->contentType = aadhaar ? engine::ContentType::IntegerNumber : engine::ContentType::Alphanumeric;
    } else {
        SetText(fieldHeading, "Please enter your name as shown on your " + TypeName(idType) + " Card");
        fieldInput->placeholder = "Enter Name";
        fieldInput->contentType = engine::ContentType::Standard;
    }
}

// Uses the same coding as selectId in OnEnable: 1 is PAN, any other value Aadhaar.
void KYCVerification::OnSelectID(int id) {
    idType = id == 1 ? IDType::PAN : IDType::Aadhaar;
    ShowScreen(KYCScreen::FieldPopup);
}

// Handles both submissions of the field page. The first checks the number against the rules of the
// chosen document, stores it, sets isEnteringName and reopens the same page for the name. The
// second accepts any text that is not empty and moves on to the choice of capture. A rejected
// entry changes nothing, so the player can correct what was typed.
void KYCVerification::OnFieldSubmit() {
    const std::string text = fieldInput ? fieldInput->GetText() : std::string();
    if (!isEnteringName) {
        const bool valid = idType == IDType::Aadhaar ? Utility::IsValidAdharNo(text) : Utility::IsValidPanNo(text);
        if (!valid) {
            ShowPopUp("Please enter valid " + TypeName(idType) + " number.");
            return;
        }
        idNumber = text;
        isEnteringName = true;
        ShowScreen(KYCScreen::FieldPopup);
        return;
    }
    if (text.empty()) {
        ShowPopUp("Please enter valid name.");
        return;
    }
    idName = text;
    ShowScreen(KYCScreen::CaptureType);
}

// Choosing the gallery, or the camera with permission already given, opens the capture page at
// once. Otherwise the method returns after asking, and OnCameraAnswer carries on; useCamera stays
// unchanged until the permission is granted.
void KYCVerification::OnSelectCaptureType(bool isCamera) {
    // The camera is asked for before its page opens; a refusal leaves the gallery to choose.
    if (isCamera && !App().Phone().HasCameraAuthorization()) {
        App().Phone().RequestCameraAuthorization([self = engine::Ref<KYCVerification>(this)](bool granted) {
            if (self) self->OnCameraAnswer(granted);
        });
        return;
    }
    useCamera = isCamera;
    ShowScreen(KYCScreen::CaptureScreen);
}

void KYCVerification::OnCameraAnswer(bool granted) {
    // The answer can come after the wizard was closed; acting on it then would start the camera
    // behind another screen.
    if (!GetNode().ActiveInHierarchy()) return;
    if (!granted) {
        ShowPopUp(kCameraRefused);
        return;
    }
    useCamera = true;
    ShowScreen(KYCScreen::CaptureScreen);
}

// Returns the page to "nothing captured yet": no picture, the cover shown, Continue disabled. This
// runs for each side, so the front photo cannot be mistaken for the back. ShowCaptured reverses
// all three once a picture exists.
void KYCVerification::SetUpCaptureScreen() {
    if (capturedImage) capturedImage->SetSprite({});
    if (engine::Node* cover = hideCapture.Get()) cover->SetActive(true);
    SetContinueEnabled(false);
    engine::Node* page = Screen(KYCScreen::CaptureScreen);
    if (engine::Node* preview = page ? page->Find("Camera/Preview") : nullptr) preview->SetActive(useCamera);
    if (engine::Node* hint = page ? page->Find("Camera/GalleryHint") : nullptr) hint->SetActive(!useCamera);
    SetText(captureBtText, useCamera ? "Capture New Image" : "Upload New Image");
    const std::string side = idType == IDType::PAN ? "front side of your PAN Card"
                                                   : std::string(adharImgIndex == 0 ? "front " : "back ") +
                                                         "side of your Aadhaar Card";
    SetText(captureHeading, (useCamera ? "Capture " : "Upload ") + side);
    // The camera is started just for the first photo. For PAN the index stays 0; for Aadhaar the
    // back side (index 1) uses the camera still running from the front.
    if (!useCamera || adharImgIndex != 0) return;
    WebCamera* camera = webCamera.Get();
    if (!camera || !camera->StartCamera()) {
        ShowPopUp(kNoCamera);
        ShowScreen(KYCScreen::CaptureType);
    }
}

// ---- photos ----

std::shared_ptr<const engine::Texture>& KYCVerification::CurrentPicture() {
    // Returns a reference to the slot itself, so callers can store a picture through it as well as
    // read it. For Aadhaar, index 0 is the front and any other value the back.
    if (idType == IDType::PAN) return panTex;
    return adharImgIndex == 0 ? adharFrontTex : adharBackTex;
}

// The camera path finishes here, while the gallery path ends later in OnImageLoadedFromGallary.
// When no frame is available the page stays as it was. Capturing again simply replaces the picture
// in the slot.
void KYCVerification::OnClickOnCapture() {
    if (!useCamera) {
        PickFromGallery();
        return;
    }
    WebCamera* camera = webCamera.Get();
    auto frame = camera ? camera->SaveImage() : nullptr;
    if (!frame) return;
    // The slot takes its share before the next line moves the pointer away; in the reverse order
    // it would be left empty.
    CurrentPicture() = frame;
    ShowCaptured(std::move(frame));
}

// Common end of the camera and gallery paths: shows the picture, allows Continue and lifts the
// cover.
void KYCVerification::ShowCaptured(std::shared_ptr<const engine::Texture> picture) {
    if (capturedImage) capturedImage->SetSprite(engine::SpriteRef(std::move(picture)));
    SetContinueEnabled(true);
    if (engine::Node* cover = hideCapture.Get()) cover->SetActive(false);
}

// Changes both the behaviour and the look, since a button that is merely not interactable would
// still be drawn at full strength by this image. Alpha is 1 when enabled and 0.45 when not.
void KYCVerification::SetContinueEnabled(bool enabled) {
    if (!continueButton) return;
    continueButton->SetInteractable(enabled);
    if (auto* face = continueButton->GetComponent<engine::Image>())
        face->SetColor(engine::Color::White().WithAlpha(enabled ? 1.0f : kDisabledAlpha));
}

void KYCVerification::PickFromGallery() {
    // Set before the picker opens, because the answer comes later and imageName then decides which
    // slot receives the picture.
    imageName = idType == IDType::PAN ? PAN_FRONT : (adharImgIndex == 0 ? ADHAR_FRONT : ADHAR_BACK);
    // The phone's picker takes one "image/*" picture; a cancelled pick answers with no path.
    App().Gallery().Pick([self = engine::Ref<KYCVerification>(this)](std::optional<std::string> path) {
        if (self && path) self->OnGalleryPath(*path);
    });
}

void KYCVerification::OnGalleryPath(const std::string& path) {
    App().Log().Info("path:::::" + path);
    // A file that cannot be decoded is logged, and the page keeps its present picture and Continue
    // state.
    const auto loaded = engine::ImageDecoder::DecodeFile(path);
    if (!loaded) {
        App().Log().Error("Couldn't load texture from " + path);
        return;
    }
    OnImageLoadedFromGallary(GetReadableTexture(*loaded));
}

void KYCVerification::OnImageLoadedFromGallary(std::shared_ptr<const engine::Texture> loadedImage) {
    App().Log().Error("imageName = " + imageName);
    // The slot is chosen by the name noted when the picker opened, not by the current index. Each
    // slot takes a copy of the pointer, which leaves loadedImage valid for the move at the end.
    if (imageName == ADHAR_FRONT) adharFrontTex = loadedImage;
    else if (imageName == ADHAR_BACK) adharBackTex = loadedImage;
    else if (imageName == PAN_FRONT) panTex = loadedImage;
    else App().Log().Info("Un hnadled image name   --->  " + imageName);
    ShowCaptured(std::move(loadedImage));
}

std::shared_ptr<const engine::Texture> KYCVerification::GetReadableTexture(const engine::Texture& texture) {
    // The source is a local of the caller, so the slot and the image on screen need a shared
    // object that outlives it.
    auto copy = std::make_shared<engine::Texture>(texture);
    copy->version = 1;
    return copy;
}

// Turns the current photo into upload data and decides where to go next. Every check comes before
// anything is stored, so a photo that fails leaves the form and the index untouched and the player
// can take another.
void KYCVerification::OnClickOnContinue() {
    const std::shared_ptr<const engine::Texture> picture = CurrentPicture();
    if (!picture) return;
    const auto png = engine::PngEncoder::Encode(*picture);
    if (!png) {
        ShowPopUp(kUnreadablePhoto);
        return;
    }
    // Photos go at full resolution; one the payment host would refuse is stopped here, with a reason.
    const int64_t limit = App().Config().GetInt(kMaxPhotoBytesSetting);
    // The limit applies to the PNG bytes, not to the Base64 text, which is about a third longer: 3
    // bytes become 4 characters. A photo of exactly the limit passes.
    if (static_cast<int64_t>(png->size()) > limit) {
        ShowPopUp("This photo is larger than " + SizeText(limit) + ". Please choose a smaller photo.");
        return;
    }
    std::string text = engine::Base64::Encode(*png);
    if (idType == IDType::PAN) {
        updateKYCData.panImg = text;
        SetField("panImg", std::move(text));
        FillPreview();
        ShowScreen(KYCScreen::Preview);
        return;
    }
    // Both the form key and the record field are picked by the index, so this must happen before
    // it is raised below.
    const char* field = adharImgIndex == 0 ? "aadharFrontImg" : "aadharBackImg";
    (adharImgIndex == 0 ? updateKYCData.aadharFrontImg : updateKYCData.aadharBackImg) = text;
    SetField(field, std::move(text));
    // The front raises it from 0 to 1 and the capture page opens again for the back; the back
    // raises it to 2, which leads on to the preview.
    ++adharImgIndex;
    App().Log().Error("adharImgIndex = " + std::to_string(adharImgIndex));
    if (adharImgIndex < 2) {
        ShowScreen(KYCScreen::CaptureScreen);
        return;
    }
    FillPreview();
    ShowScreen(KYCScreen::Preview);
}

// Fills the preview page for either document, before it is shown. PAN has no back side, so that
// part of the page is hidden and its image left alone.
void KYCVerification::FillPreview() {
    const bool aadhaar = idType == IDType::Aadhaar;
    SetText(previewIDNumber, idNumber);
    SetText(previewIDName, idName);
    SetText(previewIDLabel, aadhaar ? "Aadhaar No. :-" : "PAN No. :-");
    SetText(photoLabelText, aadhaar ? "Aadhaar Front :-" : "PAN Frontl");
    engine::Node* page = Screen(KYCScreen::Preview);
    if (engine::Node* backSide = page ? page->Find("Photos/Back") : nullptr) backSide->SetActive(aadhaar);
    if (front) front->SetSprite(engine::SpriteRef(aadhaar ? adharFrontTex : panTex));
    if (back && aadhaar) back->SetSprite(engine::SpriteRef(adharBackTex));
}

// ---- submission ----

// A field set again (a submission repeated after a refusal) keeps its place instead of going twice.
void KYCVerification::SetField(const std::string& name, const std::string& value) {
    auto it = std::find_if(form.begin(), form.end(), [&](const auto& field) { return field.first == name; });
    if (it != form.end()) it->second = value;
    else form.emplace_back(name, value);
}

// Adds name and number to the form, which already holds the user, the mobile number and the
// photos, and sends it. A complete Aadhaar form has six entries: userId, mobile, aadharFrontImg,
// aadharBackImg, aadharUserName and aadharNo. For PAN there are five, with one photo.
void KYCVerification::OnSubmitDetails() {
    if (!WebServices::instance) return;
    // A second tap while a request is out is ignored, so the same details are not sent twice at
    // once.
    if (submitInFlight_.Busy()) {
        App().Log().Info("a KYC submission is already on its way");
        return;
    }
    if (idType == IDType::Aadhaar) {
        updateKYCData.aadharUserName = idName;
        updateKYCData.aadharNo = idNumber;
        SetField("aadharUserName", idName);
        SetField("aadharNo", idNumber);
    } else {
        updateKYCData.panUserName = idName;
        updateKYCData.panNo = idNumber;
        SetField("panUserName", idName);
        SetField("panNo", idNumber);
    }
    // The record contains the identity number, the name and the photos, so it goes through the
    // redactor before it is logged.
    App().Log().Info("KYC details = " + LogRedactor::Redact(engine::AsciiJsonWriter::Write(updateKYCData.ToJson())));
    // Marked as busy before the request leaves; OnServerResponseFound clears it again. The result
    // needs no check because Busy was tested above.
    submitInFlight_.TryStart();
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::LoadingScreen);
    App().Log().Info("addKyc url = " + GameConstant::Url(RequestType::SetKycDetails));
    WebServices::instance->SendRequest(
        RequestType::SetKycDetails, "", true, true,
        [self = engine::Ref<KYCVerification>(this)](RequestType type, const std::string& reply, bool showError,
                                                    const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        },
        form);
}

void KYCVerification::OnServerResponseFound(RequestType requestCode, const std::string& serverResponse,
                                            bool /*isShowErrorMessage*/, const std::string& errorMessage) {
    // Comes before every branch, so a failed submission can be repeated. On an error or an empty
    // reply the wizard also stays open with its data, and Submit sends the same form again.
    submitInFlight_.Finish();
    if (!errorMessage.empty()) {
        if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
        ShowPopUp(errorMessage);
        return;
    }
    if (serverResponse.empty()) {
        if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
        ShowPopUp("Server response not found.");
        return;
    }
    if (requestCode != RequestType::SetKycDetails) {
        App().Log().Info("Unhandled Server response " + std::string(RequestTypeName(requestCode)));
        return;
    }
    if (Menu()) Menu()->DestroyScreen(MainMenuScreens::LoadingScreen);
    const ServerReply reply(serverResponse);
    // The server's word closes the wizard whatever it says; a reply without one is not shown as one.
    const std::string message = ServerReply::Present(&reply.Root(), "message").value_or("Something went wrong.");
    // The wizard closes when the player confirms the message, not when the reply arrives, so the
    // text can be read first.
    ShowPopUp(message, [self = engine::Ref<KYCVerification>(this)] {
        if (self) self->OnClickOnClose();
    });
}

// Hides the wizard through the KYC screen when there is one, since that screen owns the panel, and
// then returns to the main menu.
void KYCVerification::OnClickOnClose() {
    App().Log().Info("---- Cloase Loding --- ");
    // Outside the KYC screen (a panel of its own) the wizard hides itself.
    if (KYCScreenScript::instance) KYCScreenScript::instance->showEditAadharPanScreen(false);
    else GetNode().SetActive(false);
    if (Menu()) Menu()->ShowScreen(MainMenuScreens::MainMenu);
}

void KYCVerification::ShowPopUp(const std::string& text, std::function<void()> onOk) {
    // onOk belongs to the message, so without a menu neither the text appears nor the callback
    // runs.
    if (Menu()) Menu()->ShowMessage(text, std::move(onOk), "OK");
}
