#pragma once

#include <string>
#include <vector>

namespace engine {

class Application;

// Draws the scene once per frame, or keeps the last picture when nothing on it changed. Implementations:
// SdlRenderer (window or offscreen surface) and NullRenderer (draws nothing, for headless runs without
// screenshots).
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Application& app) = 0;
    // Writes the last rendered frame as PNG; false with a reason when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // Keeps the display from sleeping while the game runs; nothing to do without a window.
    virtual void KeepScreenAwake() {}
    // The window lost its pixels (uncovered, restored): the next frame is drawn even if nothing changed.
    virtual void Invalidate() {}
    // Paths of the drawn texts that did not fit their rectangles (each logged once when found).
    virtual std::vector<std::string> TextOverflows() const { return {}; }
};

class NullRenderer : public Renderer {
public:
    void Render(Application&) override {}
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "this run has no renderer";
        return false;
    }
};

}  // namespace engine
