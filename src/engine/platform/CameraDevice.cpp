#include "engine/platform/CameraDevice.h"

#include <algorithm>

#include "engine/log/Logger.h"

namespace engine {

namespace {
constexpr uint8_t kBars[7][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                 {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};
constexpr int kBandHeight = 8;  // pixels
}  // namespace

CameraDevice::CameraDevice(Logger& log)
    : log_(log), devices_{{"Back Camera", false}, {"Front Camera", true}} {}

bool CameraDevice::Start(size_t index, int width, int height) {
    if (index >= devices_.size()) {
        log_.Error("camera: no camera " + std::to_string(index));
        return false;
    }
    current_ = index;
    width_ = std::clamp(width, 16, 4096);
    height_ = std::clamp(height, 16, 4096);
    playing_ = true;
    frame_ = 0;
    log_.Info("camera: " + devices_[index].name + " started at " + std::to_string(width_) + "x" +
              std::to_string(height_));
    return true;
}

void CameraDevice::Stop() {
    if (!playing_) return;
    playing_ = false;
    log_.Info("camera: " + devices_[current_].name + " stopped");
}

void CameraDevice::Switch() {
    const size_t next = (current_ + 1) % devices_.size();
    if (playing_) Start(next, width_, height_);
    else current_ = next;
}

std::shared_ptr<const Texture> CameraDevice::ReadFrame() {
    if (!playing_) return nullptr;
    auto t = std::make_shared<Texture>();
    t->width = width_;
    t->height = height_;
    t->pixels.resize(static_cast<size_t>(width_) * height_ * 4);
    t->version = ++frame_;
    const int bandTop = static_cast<int>((frame_ * 4) % static_cast<uint64_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const bool band = y >= bandTop && y < bandTop + kBandHeight;
        for (int x = 0; x < width_; ++x) {
            int bar = x * 7 / width_;
            if (devices_[current_].frontFacing) bar = 6 - bar;
            uint8_t* p = &t->pixels[(static_cast<size_t>(y) * width_ + x) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = band ? static_cast<uint8_t>(255 - kBars[bar][c]) : kBars[bar][c];
            p[3] = 255;
        }
    }
    return t;
}

}  // namespace engine
