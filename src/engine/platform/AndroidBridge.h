#pragma once

#include <string>

#include "engine/platform/Permissions.h"
#include "engine/platform/ShareSheet.h"

namespace engine {

class Application;
class Logger;
class OverlayText;

// The phone's side of the game, stood in for on the desktop: run-time permissions and camera
// authorisation, the API level (a setting), the share sheet, toasts and the in-app web view
// (placeholders: logged and shown as overlay text) and opening an address in the browser. Lives as long
// as the application; Step runs in the frame's platform step.
class AndroidBridge {
public:
    static constexpr const char* kCameraPermission = "android.permission.CAMERA";
    static constexpr double kToastSeconds = 2.0;  // app time a toast stays

    AndroidBridge(Logger& log, OverlayText& overlay, int apiLevel);

    engine::Permissions& Permissions() { return permissions_; }
    int ApiLevel() const { return apiLevel_; }
    bool HasCameraAuthorization() const { return permissions_.IsGranted(kCameraPermission); }
    void RequestCameraAuthorization(Permissions::Answer answered = {});

    bool Share(const std::string& text, const std::string& subject, const std::string& chooserTitle);
    bool ShareOpen() const { return share_.IsOpen(); }

    void ShowToast(const std::string& text);
    void OpenWebView(const std::string& url);
    void CloseWebView();

    // Opens http, https, mailto and tel addresses in the desktop's handler (logged only without a
    // window); false for anything else.
    bool OpenUrl(const std::string& url);

    void OnFocusChanged() { share_.OnFocusChanged(); }
    void Step(Application& app);

private:
    Logger& log_;
    OverlayText& overlay_;
    int apiLevel_;
    engine::Permissions permissions_;
    ShareSheet share_;
    bool webViewOpen_ = false;
    bool toastStarting_ = false;  // shown since the last step; its clock starts there
    double toastEndsAt_ = -1;     // app time, seconds; below zero when no toast is shown
};

}  // namespace engine
