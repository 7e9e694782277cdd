#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/net/RequestInFlight.h"
#include "core/net/RequestType.h"
#include "core/net/requests/AddKycData.h"
#include "core/records/PlayerPersonalDetails.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class InputField;
class Node;
class Text;
}  // namespace engine
class WebCamera;

// The document wizard inside the KYC screen: collects one identity document (Aadhaar or PAN) as its
// number, the holder's name and photos of the card from the camera or the gallery, and submits them
// in one addKyc form. Sits on the KYC screen's wizard panel and lives with it; every time the panel is
// shown it starts again with a new form, keeping only the three pictures of earlier openings.
class KYCVerification : public engine::Behaviour {
public:
    enum class IDType { Aadhaar = 0, PAN = 1 };
    enum class KYCScreen { SelectID = 0, FieldPopup = 1, CaptureType = 2, CaptureScreen = 3, Preview = 4 };
    static constexpr int kScreenCount = 5;

    static constexpr const char* ADHAR_FRONT = "aadhaar_front";
    static constexpr const char* ADHAR_BACK = "aadhaar_back";
    static constexpr const char* PAN_FRONT = "pan_front";
    // The setting that caps one encoded photo, in bytes; the payment host refuses bigger ones.
    static constexpr const char* kMaxPhotoBytesSetting = "kycPhotoMaxBytes";

    static inline KYCVerification* instance = nullptr;

    IDType idType = IDType::Aadhaar;
    std::array<engine::Ref<engine::Node>, kScreenCount> screens;  // by KYCScreen

    // Entry page.
    engine::Text* fieldHeading = nullptr;
    engine::InputField* fieldInput = nullptr;
    bool isEnteringName = false;  // the entry page asks for the holder's name, not the number

    // Capture page.
    engine::Text* captureHeading = nullptr;
    engine::Text* captureBtText = nullptr;
    engine::Image* capturedImage = nullptr;
    engine::Ref<engine::Node> hideCapture;  // covers the captured picture until there is one
    engine::Button* continueButton = nullptr;
    engine::Ref<WebCamera> webCamera;
    bool useCamera = false;

    // Preview page.
    engine::Text* previewIDNumber = nullptr;
    engine::Text* previewIDName = nullptr;
    engine::Text* previewIDLabel = nullptr;
    engine::Text* photoLabelText = nullptr;
    engine::Image* front = nullptr;
    engine::Image* back = nullptr;

    // What the player gave.
    std::string idNumber;
    std::string idName;
    std::string imageName;  // the picture a gallery pick is for
    int adharImgIndex = 0;  // 0 while the Aadhaar front is taken, 1 for the back, 2 when both are in
    std::shared_ptr<const engine::Texture> adharFrontTex;
    std::shared_ptr<const engine::Texture> adharBackTex;
    std::shared_ptr<const engine::Texture> panTex;

    AddKycData updateKYCData;  // the same values as the form, for the log
    engine::HttpFields form;   // the addKyc form being built, in sending order
    PlayerPersonalDetails playerPersonalDetails;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowScreen(KYCScreen screen);
    void OnSelectID(int id);
    void OnFieldSubmit();
    void OnSelectCaptureType(bool isCamera);
    void OnClickOnCapture();
    void OnClickOnContinue();
    void OnSubmitDetails();
    void OnClickOnClose();
    void OnServerResponseFound(RequestType requestCode, const std::string& serverResponse, bool isShowErrorMessage,
                               const std::string& errorMessage);
    void OnImageLoadedFromGallary(std::shared_ptr<const engine::Texture> loadedImage);
    static std::shared_ptr<const engine::Texture> GetReadableTexture(const engine::Texture& texture);

    static std::string TypeName(IDType type) { return type == IDType::Aadhaar ? "Aadhaar" : "PAN"; }

private:
    engine::Node* Screen(KYCScreen screen) const { return screens[static_cast<size_t>(screen)].Get(); }
    void PrepareField();
    void SetUpCaptureScreen();
    // The picture the capture page is taking now.
    std::shared_ptr<const engine::Texture>& CurrentPicture();
    void ShowCaptured(std::shared_ptr<const engine::Texture> picture);
    void SetContinueEnabled(bool enabled);
    void PickFromGallery();
    void OnGalleryPath(const std::string& path);
    void FillPreview();
    void SetField(const std::string& name, const std::string& value);
    void OnCameraAnswer(bool granted);
    void ShowPopUp(const std::string& text, std::function<void()> onOk = nullptr);

    RequestInFlight submitInFlight_;
};
