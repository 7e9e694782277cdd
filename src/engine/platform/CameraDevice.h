#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Logger;

// The phone's cameras, stood in for by test-pattern cameras: a back and a front one. While playing,
// each ReadFrame gives the next picture of the pattern (colour bars in the camera's own order, with a
// band that moves one step a frame), so tests can tell cameras and frames apart.
class CameraDevice {
public:
    struct Info {
        std::string name;
        bool frontFacing = false;
    };

    explicit CameraDevice(Logger& log);

    const std::vector<Info>& Devices() const { return devices_; }
    // Starts the camera at index (clamped sizes: 16..4096 pixels); false for an unknown index.
    bool Start(size_t index, int width = 640, int height = 480);
    void Stop();
    // The next camera, wrapping around; starts it when one was playing.
    void Switch();
    bool IsPlaying() const { return playing_; }
    size_t Current() const { return current_; }
    // The current picture; null when stopped.
    std::shared_ptr<const Texture> ReadFrame();

private:
    Logger& log_;
    std::vector<Info> devices_;
    size_t current_ = 0;
    bool playing_ = false;
    int width_ = 640;
    int height_ = 480;
    uint64_t frame_ = 0;
};

}  // namespace engine
