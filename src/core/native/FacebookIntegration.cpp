/*
 * Keeps the first component as the shared instance and requests the player's social picture
 * through the web service.
 */
#include "core/native/FacebookIntegration.h"

#include "core/net/WebServices.h"
#include "engine/app/Application.h"

void FacebookIntegration::Awake() {
    if (SharedInstance && SharedInstance != this) {
        App().GetScene().Destroy(GetNode());
        return;
    }
    SharedInstance = this;
}

void FacebookIntegration::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; the test keeps it from clearing the first
    // one's pointer.
    if (SharedInstance == this) SharedInstance = nullptr;
}

void FacebookIntegration::FBLoadPic() {
    const std::string socialId = App().Prefs().GetString(kSocialIdKey);
    if (socialId.empty() || !WebServices::instance) return;
    // Id "42" gives the configured base followed by "42/picture?type=large".
    WebServices::instance->DownloadImage(
        App().Config().GetString("socialPictureBaseUrl") + socialId + "/picture?type=large", kPictureName,
        nullptr);
}
