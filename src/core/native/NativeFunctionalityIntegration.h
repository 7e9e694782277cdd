#pragma once

#include <functional>
#include <stack>
#include <string>

#include "core/native/SceneInstance.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Application;
}

// The game's side of the phone: on the first start of an installation it asks the run-time permissions
// one after another, each after the app regains focus from the previous dialog, and the camera
// authorisation; it hands invitations to the share sheet, one sheet until the app regains focus, and the
// web view and toast to the phone's placeholders. Lives on a persistent root for the whole run.
class NativeFunctionalityIntegration : public engine::Behaviour {
public:
    static constexpr const char* SMS_READ = "android.permission.READ_SMS";
    static constexpr const char* kPermissionsAskedKey = "writeexternalpermission";
    static constexpr const char* kCameraAskedKey = "writecamerapermission";
    static constexpr int kAsked = 2;  // the value both keys are stored with

    using ImagePicked = std::function<void(engine::SpriteRef picture)>;

    static NativeFunctionalityIntegration* SharedInstance(engine::Application& app);

    bool isProcessing = false;            // a share sheet is open
    bool isItPermissionTime = false;      // the first-start permission requests are running
    std::string nextPermission;           // the one asked last
    std::stack<std::string> permissions;  // still to ask, the next on top
    ImagePicked imagePickCallBackMethod;  // remembered only: nothing picks a photo
    std::string ImageName;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    void ShareRoomCode(const std::string& roomCode);
    void ShareReferalCode(const std::string& code);
    void OpenWebView(const std::string& urlToLoad);
    void CloseWebView();
    void showToastMessage(const std::string& text);
    // Placeholders that nothing behind them answers yet.
    void UnLoadWebView() {}
    void ShareGameLink() {}
    void giveRatings() {}
    void PlayVideoFromURL(const std::string& /*url*/) {}
    void ChoosePhotoFromGallary(ImagePicked callback);
    void LoadImageFromGallary(ImagePicked callback, const std::string& name);

private:
    static SceneInstance<NativeFunctionalityIntegration> _instance;

    void AskNextPermission();
    // False when a sheet is open; otherwise the sheet counts as open from now.
    bool BeginShare();
};
