/*
 * Chooses the application's renderer, event source and audio device. Headless runs return early
 * and keep what the application started with, apart from an optional offscreen renderer; windowed
 * runs install the rest only once the window has opened.
 */
#include "app/FrontEnd.h"

#include "engine/app/Application.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/input/SdlEventSource.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kWindowWidth = 450;  // pixels; the 720 × 1280 canvas is scaled to fit
constexpr int kWindowHeight = 800;

}  // namespace

bool InstallFrontEnd(engine::Application& app, bool headless, bool screenshots) {
    if (headless) {
        // The application starts with the null renderer and silence.
        if (screenshots) app.SetRenderer(engine::SdlRenderer::Offscreen(app.Log()));
        return true;
    }
    std::string error;
    auto renderer = engine::SdlRenderer::OpenWindow("Ludo", kWindowWidth, kWindowHeight, app.Log(), error);
    if (!renderer) {
        // Nothing has been set on the application yet, so a failure leaves it as it was.
        app.Log().Error("no window: " + error + " (use --headless where there is no display)");
        return false;
    }
    // The window may not get the size it asked for, so the real one is read back. This must come
    // before the renderer is moved away below.
    int width = kWindowWidth, height = kWindowHeight;
    SDL_GetWindowSize(renderer->Window(), &width, &height);
    app.View().SetWindowSize(width, height);
    app.SetRenderer(std::move(renderer));
    app.SetEventSource(std::make_unique<engine::SdlEventSource>());
    app.SetAudioDevice(engine::MixerAudioDevice::Open(app.Log()));
    return true;
}
