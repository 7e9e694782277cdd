#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
}

// The live camera picture of the document wizard's capture page: opens the phone's camera at
// CameraIndex, shows each new frame on `rawimage` while it plays, and hands out the current frame when
// the player captures. Lives with its node; the picture stops when the node is hidden or destroyed.
// `instance` points at the newest one meanwhile.
class WebCamera : public engine::Behaviour {
public:
    static inline WebCamera* instance = nullptr;

    engine::Image* rawimage = nullptr;  // shows the live picture; a child of this node
    int CameraIndex = 0;                // into the phone's camera list

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // False (logged) when the phone has no camera at CameraIndex; the answer is immediate.
    bool StartCamera();
    void StopCamera();
    // The next camera of the list, wrapping from the last to the first; nothing without cameras.
    void ToggleCamera();
    bool IsPlaying() const { return playing_; }

    // The frame shown last (kept after the picture stops); null before the first frame or without
    // `rawimage`.
    std::shared_ptr<const engine::Texture> TakePic() const;
    std::shared_ptr<const engine::Texture> SaveImage() const { return TakePic(); }

private:
    void ShowNextFrame();

    bool playing_ = false;  // this component started the phone's camera and has not stopped it
    std::shared_ptr<const engine::Texture> frame_;
};
