/*
 * Owns the SDL window, the renderers and the offscreen surface, and decides when a scene painter
 * draws into them. Render paints the window or, without one, just remembers the application;
 * RenderOffscreen later paints that application into a surface, so a screenshot needs an earlier
 * Render call. The offscreen surface is built on demand and again when the view changes size.
 * Painters are released before the renderers they draw with.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include "engine/app/Application.h"
#include "engine/log/Logger.h"

namespace engine {

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const std::string& title, int width, int height,
                                                     Logger& log, std::string& error) {
    // Each early return destroys r, whose destructor releases just what was set so far. The error
    // text is copied before that, so SDL calls made during cleanup cannot replace it.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(log));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    r->videoStarted_ = true;
    // SDL falls back to an invisible driver where there is no display; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver chosen through SDL_VIDEODRIVER is accepted, even an invisible one.
    if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        error = "no display";
        return nullptr;
    }
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (!r->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    r->windowRenderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!r->windowRenderer_) r->windowRenderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r->windowRenderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r->windowRenderer_, &info) == 0)
        log.Info("window: " + std::to_string(width) + "x" + std::to_string(height) + ", " + driver + ", " +
                 info.name);
    r->windowPainter_ = std::make_unique<ScenePainter>(r->windowRenderer_, log, r->textFit_);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(Logger& log) {
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(log));
}

SdlRenderer::~SdlRenderer() {
    // Goes from user to used: the painters draw with their renderers, the software renderer draws
    // into surface_, and the window's renderer depends on window_.
    surfacePainter_.reset();
    if (surfaceRenderer_) SDL_DestroyRenderer(surfaceRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    windowPainter_.reset();
    if (windowRenderer_) SDL_DestroyRenderer(windowRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Null in offscreen mode until a first screenshot has built the surface painter.
const ScenePainter* SdlRenderer::Painter() const {
    return windowPainter_ ? windowPainter_.get() : surfacePainter_.get();
}

void SdlRenderer::Render(Application& app) {
    // Stored before the window test, because RenderOffscreen relies on it in runs without a
    // window.
    app_ = &app;
    if (!windowPainter_) return;
    // An unchanged frame is neither drawn nor presented: a still screen costs no rasterising.
    if (windowPainter_->Paint(app, true)) SDL_RenderPresent(windowRenderer_);
}

void SdlRenderer::Invalidate() {
    if (windowPainter_) windowPainter_->Invalidate();
}

bool SdlRenderer::PrepareOffscreen(int width, int height, std::string& error) {
    if (surface_ && surface_->w == width && surface_->h == height) return true;
    surfacePainter_.reset();
    if (surfaceRenderer_) SDL_DestroyRenderer(surfaceRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    // Stays null when the surface cannot be made, so the one test below catches both failures.
    surfaceRenderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) surfaceRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surfaceRenderer_) {
        error = SDL_GetError();
        return false;
    }
    surfacePainter_ = std::make_unique<ScenePainter>(surfaceRenderer_, log_, textFit_);
    return true;
}

// The surface stays owned here: the caller must not free it, and a later call after a change of
// size replaces it.
SDL_Surface* SdlRenderer::RenderOffscreen(std::string& error) {
    if (!app_) {
        error = "no frame has run yet";
        return nullptr;
    }
    const Viewport& view = app_->View();
    if (view.WindowWidth() <= 0 || view.WindowHeight() <= 0) {
        error = "the view has no size";
        return nullptr;
    }
    if (!PrepareOffscreen(view.WindowWidth(), view.WindowHeight(), error)) return nullptr;
    surfacePainter_->Paint(*app_);
    // SDL may queue drawing commands; the flush runs them, so the surface holds the finished
    // pixels before they are read.
    SDL_RenderFlush(surfaceRenderer_);
    return surface_;
}

bool SdlRenderer::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* surface = RenderOffscreen(error);
    if (!surface) return false;
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

void SdlRenderer::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace engine
