#include "engine/platform/ShareSheet.h"

#include <SDL.h>

#include "engine/app/Application.h"

namespace engine {

bool ShareSheet::Open(const std::string& text, const std::string& subject, const std::string& chooserTitle) {
    if (IsOpen()) {
        log_.Info("share: a share sheet is open; ignored");
        return false;
    }
    log_.Info("share [" + chooserTitle + "] " + subject + ": " + text);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        log_.Error(std::string("share: clipboard: ") + SDL_GetError());
    state_ = State::Opening;
    return true;
}

void ShareSheet::OnFocusChanged() {
    if (notifying_ || state_ != State::Open) return;
    state_ = State::Closed;
}

void ShareSheet::Step(Application& app) {
    const double now = app.Time().Time();
    if (state_ == State::Opening) {
        state_ = State::Open;
        openedAt_ = now;
        notifying_ = true;
        app.NotifyFocus(false);
        notifying_ = false;
    } else if (state_ == State::Open && now - openedAt_ >= kSeconds - 1e-9) {
        state_ = State::Closed;
        notifying_ = true;
        app.NotifyFocus(true);
        notifying_ = false;
    }
}

}  // namespace engine
