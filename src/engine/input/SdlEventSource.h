#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/input/EventSource.h"

namespace engine {

// Turns SDL's events into the frame's input and app notifications: mouse and the first finger drive the
// pointer (in canvas units, through the letterbox), keys arrive by name (Escape and the Android back key
// are "back"), typed UTF-8 goes to the focused input field, and the window's close, focus and minimise
// events reach the behaviours. Text input is switched on only while a field has focus, so a phone shows
// its keyboard only then. Lives as long as the Application that owns it.
class SdlEventSource : public EventSource {
public:
    SdlEventSource();
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;

    void Pump(Application& app) override;

    // The script name of a key: "back", "space", "return", "backspace", "a".."z", "0".."9", "tab",
    // "left"...; empty for keys without one.
    static std::string KeyName(SDL_Keycode key);

private:
    void Handle(Application& app, const SDL_Event& event);
    void HandleWindow(Application& app, const SDL_WindowEvent& event);
    void SyncTextInput(Application& app);
    void SetPaused(Application& app, bool paused);
    static void Quit(Application& app);

    bool started_ = false;
    std::optional<SDL_FingerID> finger_;  // the finger that drives the pointer
    bool paused_ = false;
};

}  // namespace engine
