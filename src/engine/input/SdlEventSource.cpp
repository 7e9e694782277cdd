/*
 * Translates SDL events into the engine's input queue and application notifications. Pump drains
 * SDL's queue through Handle, which turns keys into names and pointer positions into canvas units,
 * and passes window events on to HandleWindow. Mouse and touch feed the same single pointer. After
 * the events, the text input state is matched to the UI focus.
 */
#include "engine/input/SdlEventSource.h"

#include <cctype>

#include "engine/app/Application.h"

namespace engine {

SdlEventSource::SdlEventSource() : started_(SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {}

SdlEventSource::~SdlEventSource() {
    // Quits only what the constructor managed to start, because SDL counts the starts of a
    // subsystem.
    if (started_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::string SdlEventSource::KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        default: break;
    }
    // SDL's codes for letters and digits are their ASCII characters, so the cast yields the name.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    std::string name = SDL_GetKeyName(key);
    // Other names are lowercased with dashes for spaces: "Left Shift" becomes "left-shift".
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void SdlEventSource::Pump(Application& app) {
    if (!started_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(app, event);
    SyncTextInput(app);
}

void SdlEventSource::SyncTextInput(Application& app) {
    const bool wanted = app.Ui().Focused() != nullptr;
    // Asking SDL for its current state means that text input is started or stopped only on a
    // change.
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void SdlEventSource::Handle(Application& app, const SDL_Event& event) {
    Input& input = app.GetInput();
    const Viewport& view = app.View();
    auto canvasAt = [&](float x, float y) { return view.PixelToCanvas({x, y}); };
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
        // Finger positions are fractions of the window: 0.5 across a window 1080 wide is pixel
        // 540, which is then converted to canvas units.
        return canvasAt(f.x * static_cast<float>(view.WindowWidth()),
                        f.y * static_cast<float>(view.WindowHeight()));
    };
    switch (event.type) {
        case SDL_QUIT: Quit(app); break;
        case SDL_WINDOWEVENT: HandleWindow(app, event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(app, true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(app, false); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::string name = KeyName(event.key.keysym.sym);
            // SDL gives an empty name for a key it does not know, and such keys are dropped.
            if (name.empty()) break;
            if (event.type == SDL_KEYDOWN) input.QueueKeyDown(name, event.key.repeat != 0);
            else input.QueueKeyUp(name);
            break;
        }
        case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        // Touches also arrive as synthetic mouse events; the finger events below already cover them.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.QueuePointerDown(canvasAt(event.button.x, event.button.y));
            else input.QueuePointerUp(canvasAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.QueuePointerMove(canvasAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) input.QueueScroll(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            // One finger drives the pointer. Others are ignored until it lifts, so a second touch
            // cannot move the pointer or release it early.
            if (finger_) break;
            finger_ = event.tfinger.fingerId;
            input.QueuePointerDown(fingerAt(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId) input.QueuePointerMove(fingerAt(event.tfinger));
            break;
        case SDL_FINGERUP:
            // With no finger tracked, finger_ is empty and equals no id, so the lifting of an
            // ignored finger ends here.
            if (finger_ != event.tfinger.fingerId) break;
            finger_.reset();
            input.QueuePointerUp(fingerAt(event.tfinger));
            break;
        default: break;
    }
}

void SdlEventSource::HandleWindow(Application& app, const SDL_WindowEvent& event) {
    switch (event.event) {
        // Handle reads the same viewport, so pointer events later in this pump already use the new
        // size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: app.View().SetWindowSize(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_EXPOSED: app.GetRenderer().Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(app, true); break;
        case SDL_WINDOWEVENT_RESTORED: SetPaused(app, false); break;
        case SDL_WINDOWEVENT_CLOSE: Quit(app); break;
        default: break;
    }
}

void SdlEventSource::Quit(Application& app) {
    // Listeners are told before the application is asked to stop.
    app.NotifyQuit();
    app.RequestQuit();
}

// Minimising and going to the background may both arrive; behaviours hear each change once.
void SdlEventSource::SetPaused(Application& app, bool paused) {
    // The first event of a pair decides: minimise then background pauses once, and either restore
    // or foreground is enough to resume.
    if (paused == paused_) return;
    paused_ = paused;
    app.NotifyPause(paused);
}

}  // namespace engine
