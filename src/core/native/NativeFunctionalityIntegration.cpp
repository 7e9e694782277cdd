/*
 * Runs the first-start permission sequence and passes sharing, web view and toast calls to the
 * phone. Awake fills a stack of permissions and asks the first one missing; each focus regain then
 * moves to the next until the stack is empty. The same focus event ends a share, which is what
 * lets the next one start. Stored keys keep the requests from repeating on later starts.
 */
#include "core/native/NativeFunctionalityIntegration.h"

#include "core/share/Invitations.h"
#include "engine/app/Application.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

SceneInstance<NativeFunctionalityIntegration> NativeFunctionalityIntegration::_instance;

NativeFunctionalityIntegration* NativeFunctionalityIntegration::SharedInstance(engine::Application& app) {
    return _instance.Get(app.GetScene());
}

void NativeFunctionalityIntegration::Awake() {
    auto& prefs = App().Prefs();
    auto& phone = App().Phone();
    if (!prefs.HasKey(kPermissionsAskedKey)) {
        // Set before the first request, because OnApplicationFocus continues the sequence only
        // while this is true.
        isItPermissionTime = true;
        // Asked from the top: READ_SMS, RECEIVE_SMS, RECORD_AUDIO, WRITE_EXTERNAL_STORAGE.
        for (const char* name :
             {"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.RECORD_AUDIO",
              "android.permission.RECEIVE_SMS", SMS_READ})
            permissions.push(name);
        AskNextPermission();
        // Stored once the sequence has begun, not when it has finished, so a later start skips it
        // even if some answers were still outstanding.
        prefs.SetInt(kPermissionsAskedKey, kAsked);
    }
    if (!prefs.HasKey(kCameraAskedKey)) {
        prefs.SetInt(kCameraAskedKey, kAsked);
        if (phone.HasCameraAuthorization()) App().Log().Info("webcam found");
        else phone.RequestCameraAuthorization();
    }
    prefs.Save();
}

void NativeFunctionalityIntegration::AskNextPermission() {
    auto& phonePermissions = App().Phone().Permissions();
    // Granted permissions are passed over without a dialog. If READ_SMS is granted and RECEIVE_SMS
    // is not, one call pops both, requests the second and returns with two left for later regains.
    while (!permissions.empty()) {
        nextPermission = permissions.top();
        permissions.pop();
        const bool granted = phonePermissions.IsGranted(nextPermission);
        App().Log().Info("permission " + nextPermission + " granted: " + TrueFalse(granted));
        if (!granted) {
            // Its dialog's answer is not awaited: the focus regain after it moves the sequence on.
            phonePermissions.Request(nextPermission);
            return;
        }
    }
    // Reached only when nothing is left to ask. After a request for the last permission the flag
    // stays true until the next regain finds the stack empty.
    isItPermissionTime = false;
}

void NativeFunctionalityIntegration::OnApplicationFocus(bool focused) {
    App().Log().Info(std::string("focus ") + TrueFalse(focused) + ", permission time " +
                     TrueFalse(isItPermissionTime));
    if (!focused) return;
    // Any focus regain releases the share lock, even while permission requests are still running.
    isProcessing = false;
    // A regain while another dialog (the camera's, the notifications') is still to come waits for the
    // regain after it, so one dialog shows at a time.
    if (isItPermissionTime && !App().Phone().Permissions().Busy()) AskNextPermission();
}

bool NativeFunctionalityIntegration::BeginShare() {
    // Tests and takes the lock in one step, so a second share tapped before the focus returns is
    // ignored rather than queued.
    if (isProcessing) return false;
    isProcessing = true;
    return true;
}

void NativeFunctionalityIntegration::ShareRoomCode(const std::string& roomCode) {
    if (BeginShare()) Invitations::ShareRoomCode(App(), roomCode);
}

void NativeFunctionalityIntegration::ShareReferalCode(const std::string& code) {
    if (BeginShare()) Invitations::ShareReferalCode(App(), code);
}

void NativeFunctionalityIntegration::OpenWebView(const std::string& urlToLoad) {
    App().Phone().OpenWebView(urlToLoad);
}

void NativeFunctionalityIntegration::CloseWebView() { App().Phone().CloseWebView(); }

void NativeFunctionalityIntegration::showToastMessage(const std::string& text) {
    App().Phone().ShowToast(text);
}

void NativeFunctionalityIntegration::ChoosePhotoFromGallary(ImagePicked callback) {
    imagePickCallBackMethod = std::move(callback);
}

void NativeFunctionalityIntegration::LoadImageFromGallary(ImagePicked callback, const std::string& name) {
    // A later call replaces the earlier callback; both gallery methods share this one field.
    imagePickCallBackMethod = std::move(callback);
    ImageName = name;
}
