#pragma once

// Shared by the front-end tests: applications with an asset folder in the build tree, and pixel reads.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "support/SampleScene.h"

namespace frontend_test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::unique_ptr<engine::Application> MakeApp(const std::string& assetDir = "frontend-assets") {
    engine::ApplicationOptions options;
    options.assetDir = assetDir;
    return std::make_unique<engine::Application>(options, engine::Settings{});
}

// The sample scene's pictures, written once per test program into the build tree.
inline const std::string& SampleAssets() {
    static const std::string dir = [] {
        sample::WriteAssets("frontend-assets");
        return std::string("frontend-assets");
    }();
    return dir;
}

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return {c.r, c.g, c.b};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace frontend_test
