/*
 * Runs the phone's camera for one component through a single flag, playing_. StartCamera sets it
 * once the device has opened, Update reads a frame per tick while it is set, and StopCamera or a
 * failed read clears it. The last frame stays in frame_, so TakePic still answers after the
 * picture stops.
 */
#include "wallet/kycwizard/WebCamera.h"

#include "engine/app/Application.h"
#include "engine/ui/Image.h"

void WebCamera::Awake() { instance = this; }

void WebCamera::Update() {
    if (!playing_) return;
    if (App().GetInput().GetKeyDown("l")) {
        StopCamera();
        return;
    }
    ShowNextFrame();
}

void WebCamera::OnDisable() { StopCamera(); }

void WebCamera::OnDestroy() {
    StopCamera();
    rawimage = nullptr;
    frame_.reset();
    if (instance == this) instance = nullptr;
}

bool WebCamera::StartCamera() {
    engine::CameraDevice& cameras = App().Cameras();
    if (CameraIndex < 0 || static_cast<size_t>(CameraIndex) >= cameras.Devices().size()) {
        App().Log().Error("camera " + std::to_string(CameraIndex) + " not found among " +
                          std::to_string(cameras.Devices().size()) + " cameras");
        return false;
    }
    if (!cameras.Start(static_cast<size_t>(CameraIndex))) return false;
    playing_ = true;
    ShowNextFrame();  // a picture at once, so a capture right away has a frame
    return true;
}

void WebCamera::StopCamera() {
    // Stops the device only if this component started it, so repeated calls from OnDisable and
    // OnDestroy do nothing.
    if (!playing_) return;
    playing_ = false;
    App().Cameras().Stop();
}

void WebCamera::ToggleCamera() {
    const size_t count = App().Cameras().Devices().size();
    if (count == 0) return;
    // With two cameras, index 1 gives (1 + 1) % 2 = 0; a negative index goes to 0.
    CameraIndex = CameraIndex < 0 ? 0 : static_cast<int>((static_cast<size_t>(CameraIndex) + 1) % count);
    StartCamera();
}

std::shared_ptr<const engine::Texture> WebCamera::TakePic() const { return rawimage ? frame_ : nullptr; }

void WebCamera::ShowNextFrame() {
    auto next = App().Cameras().ReadFrame();
    if (!next) {  // stopped from elsewhere
        playing_ = false;
        return;
    }
    frame_ = std::move(next);
    if (rawimage) rawimage->SetSprite(engine::SpriteRef(frame_));
}
