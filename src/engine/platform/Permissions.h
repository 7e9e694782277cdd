#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Application;
class Logger;

// Run-time permissions of the phone, by name ("android.permission.CAMERA"). The desktop grants every
// permission unless a setting or a script says otherwise. A request for one not granted opens the
// stand-in system dialog: the app loses focus in the next platform step, and in the step after the
// dialog closes with the configured answer, the app regains focus and the callback runs. Requests wait
// their turn, one dialog at a time.
class Permissions {
public:
    enum class State {
        Granted,
        Denied,  // not granted; the dialog is refused
        Ask,     // not granted yet; the dialog grants it
    };
    using Answer = std::function<void(bool granted)>;

    explicit Permissions(Logger& log) : log_(log) {}

    static std::optional<State> ParseState(std::string_view word);  // grant, deny, ask
    void Set(const std::string& name, State state) { states_[name] = state; }
    bool IsGranted(const std::string& name) const;
    void Request(const std::string& name, Answer answered = {});
    bool DialogOpen() const { return dialog_.has_value(); }
    // A dialog is shown or a request waits for its turn.
    bool Busy() const { return dialog_.has_value() || !queue_.empty(); }

    // The platform step: opens or closes the dialog.
    void Step(Application& app);

private:
    struct Pending {
        std::string name;
        Answer answered;
    };

    Logger& log_;
    std::map<std::string, State> states_;  // absent: granted
    std::deque<Pending> queue_;
    std::optional<Pending> dialog_;  // shown since the last step
};

}  // namespace engine
