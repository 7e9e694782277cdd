#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ScenePainter.h"

namespace engine {

class Logger;

// Draws the scene with SDL: into a window in every frame that changes what it shows, or with no window at
// all. Screenshots are always
// drawn with SDL's software renderer into a surface of the viewport's size, so they need no display and
// look the same on every machine. Without a window nothing is drawn until a screenshot asks, which keeps
// headless runs fast. It is owned by the Application it draws.
class SdlRenderer : public Renderer {
public:
    // A resizable window; null with the reason when there is no display.
    static std::unique_ptr<SdlRenderer> OpenWindow(const std::string& title, int width, int height,
                                                   Logger& log, std::string& error);
    // No window: frames are drawn only for screenshots.
    static std::unique_ptr<SdlRenderer> Offscreen(Logger& log);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Application& app) override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    void KeepScreenAwake() override;
    void Invalidate() override;
    std::vector<std::string> TextOverflows() const override { return textFit_.Overflows(); }

    // Draws the current scene into the offscreen surface and returns it (null with a reason); for tests
    // and benchmarks that read pixels.
    SDL_Surface* RenderOffscreen(std::string& error);
    SDL_Window* Window() const { return window_; }
    // The painter of the window, or of the offscreen surface without one.
    const ScenePainter* Painter() const;

private:
    explicit SdlRenderer(Logger& log) : log_(log), textFit_(log) {}
    bool PrepareOffscreen(int width, int height, std::string& error);

    Logger& log_;
    TextFitCheck textFit_;        // before the painters that use it
    Application* app_ = nullptr;  // the owner, known from the first frame
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr;
    std::unique_ptr<ScenePainter> windowPainter_;  // before its renderer in destruction
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* surfaceRenderer_ = nullptr;
    std::unique_ptr<ScenePainter> surfacePainter_;
};

}  // namespace engine
