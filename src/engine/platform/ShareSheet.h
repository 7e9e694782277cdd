#pragma once

#include <string>

namespace engine {

class Application;
class Logger;

// The stand-in share sheet: prints the text and puts it on the clipboard (when a window is up). Like the
// phone's, it takes the focus: the app loses focus in the next platform step, and the sheet ends at the
// next focus change from outside or after kSeconds of app time, when the app regains focus. A share while
// one is open is ignored.
class ShareSheet {
public:
    static constexpr double kSeconds = 1.0;

    explicit ShareSheet(Logger& log) : log_(log) {}

    // False when a sheet is already open.
    bool Open(const std::string& text, const std::string& subject, const std::string& chooserTitle);
    bool IsOpen() const { return state_ != State::Closed; }
    void OnFocusChanged();
    void Step(Application& app);

private:
    enum class State { Closed, Opening, Open };

    Logger& log_;
    State state_ = State::Closed;
    double openedAt_ = 0;     // app time, seconds
    bool notifying_ = false;  // the focus change is our own
};

}  // namespace engine
