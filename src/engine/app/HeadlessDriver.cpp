/*
 * Reads a script line by line, cuts each command off its arguments and hands both to Execute,
 * which carries out short commands itself and passes longer ones to a handler. Handlers report
 * trouble by filling a Failure and returning false; Run prints the first one and stops. Commands
 * that act on the app queue input or call a service and mostly run a frame or more themselves, so
 * the next line sees the result. The expect commands run no frame and judge the scene as it
 * stands. Nodes are looked up afresh for each command and not kept between lines.
 */
#include "engine/app/HeadlessDriver.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/SceneQuery.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// The carriage return is in the set so that scripts with Windows line ends parse the same.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    // An all-blank string has no first character to keep; going on would feed npos to substr,
    // which throws.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A text argument may be quoted to keep spaces or a trailing number literal.
std::string Unquote(const std::string& s) {
    // The size check keeps a lone quote from counting as both ends, where size() - 2 would wrap.
    // One pair is removed and inner quotes stay.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Quotes mean nothing here, so the first word cannot hold a blank: `type Form/Name "Ann Lee"`
// gives `type` and the rest, and splitting that rest gives the path and the quoted text.
std::pair<std::string, std::string> SplitFirst(const std::string& s) {
    const std::string t = Trim(s);
    const size_t space = t.find_first_of(" \t");
    if (space == std::string::npos) return {t, {}};
    return {t.substr(0, space), Trim(t.substr(space + 1))};
}

bool ParseNumber(const std::string& s, double& value) {
    // strtod on an empty string leaves end at the terminator, which would pass the check below as
    // a valid 0.
    if (s.empty()) return false;
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // The whole string must be consumed, so "3s" fails; isfinite turns away "inf", "nan" and
    // overflowing input such as "1e999".
    return end && *end == '\0' && std::isfinite(value);
}

}  // namespace

int HeadlessDriver::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        // No script line has been read yet, so the failure carries line number 0.
        out_ << "FAIL 0: cannot open script " << path << "\n";
        return 1;
    }
    return Run(in);
}

int HeadlessDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Blank and comment lines count too, so the number in a FAIL message matches the one an
        // editor shows.
        ++number;
        const std::string text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        // A quit ends the script as a success, even with commands left; expectations after it are
        // not checked.
        if (app_.QuitRequested()) {
            app_.Log().Info("script: the app quit before line " + std::to_string(number));
            return 0;
        }
        auto [command, rest] = SplitFirst(text);
        Failure failure;
        if (!Execute(command, rest, failure)) {
            out_ << "FAIL " << number << ": " << failure.what << std::endl;
            return 1;
        }
    }
    return 0;
}

int HeadlessDriver::SecondsToFrames(double seconds) const {
    // Rounds up so a wait is not cut short: 0.05 s at 30 frames per second is 1.5, so 2 frames.
    // The small subtraction keeps a rounding error from costing a frame: 3.0000000001 still gives
    // 3.
    return static_cast<int>(std::ceil(seconds * app_.Time().FramesPerSecond() - 1e-9));
}

void HeadlessDriver::Frames(int count) { app_.RunFrames(count); }

bool HeadlessDriver::Execute(const std::string& command, const std::string& rest, Failure& failure) {
    // Failing branches below use the comma operator: the message is assigned first, then false is
    // the value returned.
    double number = 0;
    if (command == "frames") {
        if (!ParseNumber(rest, number) || number < 0) return failure.what = "frames needs a count", false;
        // A fraction is cut off, so 2.7 runs 2 frames.
        Frames(static_cast<int>(number));
        return true;
    }
    if (command == "wait") {
        if (!ParseNumber(rest, number) || number < 0) return failure.what = "wait needs seconds", false;
        // With real time on, a frame has no fixed length, so the clock is read again after each
        // one; otherwise the wait becomes a frame count worked out beforehand.
        if (app_.Time().RealTime()) {
            const double end = app_.Time().Time() + number;
            while (app_.Time().Time() < end && !app_.QuitRequested()) app_.RunFrame();
        } else {
            Frames(SecondsToFrames(number));
        }
        return true;
    }
    if (command == "realtime") {
        if (rest != "on" && rest != "off") return failure.what = "realtime takes on or off", false;
        // Also decides which branch a later wait takes.
        app_.Time().SetRealTime(rest == "on");
        return true;
    }
    if (command == "until") return RunUntil(rest, failure);
    if (command == "press") return Press(rest, failure);
    if (command == "invoke") return Invoke(rest, failure);
    if (command == "tap") return Tap(rest, failure);
    if (command == "type") return Type(rest, failure);
    if (command == "key") {
        if (rest.empty()) return failure.what = "key needs a name", false;
        // The key is held for one full frame. The release is only queued, so it waits for the next
        // frame, which a later command runs.
        app_.GetInput().QueueKeyDown(rest);
        Frames(1);
        app_.GetInput().QueueKeyUp(rest);
        return true;
    }
    if (command == "app") {
        if (rest == "pause") app_.NotifyPause(true);
        else if (rest == "resume") app_.NotifyPause(false);
        else if (rest == "focus-lost") app_.NotifyFocus(false);
        else if (rest == "focus-gained") app_.NotifyFocus(true);
        else if (rest == "quit") {
            // Behaviours hear of the quit before the flag is set; Run then sees the flag at the
            // next command and ends with 0.
            app_.NotifyQuit();
            app_.RequestQuit();
        } else {
            return failure.what = "app takes pause, resume, focus-lost, focus-gained or quit", false;
        }
        return true;
    }
    if (command == "network") {
        if (rest != "on" && rest != "off") return failure.what = "network takes on or off", false;
        app_.Network().Force(rest == "on");
        return true;
    }
    if (command == "permission") {
        auto [name, word] = SplitFirst(rest);
        auto state = Permissions::ParseState(word);
        // An unknown word leaves state empty, so this check must come before it is dereferenced.
        if (name.empty() || !state)
            return failure.what = "permission takes a name and grant, deny or ask", false;
        app_.Phone().Permissions().Set(name, *state);
        return true;
    }
    if (command == "gallery") {
        if (rest.empty()) return failure.what = "gallery takes a file or cancel", false;
        // Compared before unquoting, so `gallery "cancel"` with quotes chooses a file of that name
        // instead.
        if (rest == "cancel") {
            if (app_.Gallery().Cancel()) return true;
            return failure.what = "gallery: nothing is picking a picture", false;
        }
        std::string error;
        if (app_.Gallery().Choose(Unquote(rest), &error)) return true;
        return failure.what = "gallery: " + error, false;
    }
    // Looks once at the current scene without running a frame; use until for a text that takes
    // time to appear.
    if (command == "expect-text") {
        const std::string text = Unquote(rest);
        if (SceneQuery(app_.GetScene()).AnyVisibleTextContains(text)) return true;
        return failure.what = "no visible text contains \"" + text + "\"", false;
    }
    if (command == "expect-no-text") {
        const std::string text = Unquote(rest);
        if (!SceneQuery(app_.GetScene()).AnyVisibleTextContains(text)) return true;
        return failure.what = "a visible text contains \"" + text + "\"", false;
    }
    if (command == "expect") return Expect(rest, failure);
    if (command == "dump") {
        // Cannot fail: a path without visible matches simply prints nothing.
        Dump(rest);
        return true;
    }
    if (command == "screenshot") {
        std::string error;
        if (rest.empty()) return failure.what = "screenshot needs a file", false;
        // The picture is written before the overflow check, so it is there to look at even when
        // the command then fails.
        if (!app_.GetRenderer().SaveScreenshot(rest, error))
            return failure.what = "screenshot: " + error, false;
        // A picture for people to judge must not hide a text cut by its rectangle.
        if (const auto overflows = app_.GetRenderer().TextOverflows(); !overflows.empty())
            return failure.what = "screenshot: a text does not fit its rectangle at " + overflows.front(),
                   false;
        return true;
    }
    failure.what = "unknown command \"" + command + "\"";
    return false;
}

// Takes a text and an optional time-out, 10 s by default. Quotes settle where the text ends:
// `until "Level 2"` waits 10 s for "Level 2", while `until Level 2` waits 2 s for "Level".
bool HeadlessDriver::RunUntil(const std::string& rest, Failure& failure) {
    std::string text = rest;
    double timeout = 10;
    if (!rest.empty() && rest.front() == '"') {
        const size_t close = rest.find('"', 1);
        if (close == std::string::npos) return failure.what = "until: unclosed quote", false;
        text = rest.substr(1, close - 1);
        const std::string tail = Trim(rest.substr(close + 1));
        if (!tail.empty() && !ParseNumber(tail, timeout)) return failure.what = "until: bad time-out", false;
    } else {
        // Without a blank there is no time-out to split off, so `until 5` looks for the text "5".
        const size_t space = rest.find_last_of(" \t");
        double parsed = 0;
        if (space != std::string::npos && ParseNumber(rest.substr(space + 1), parsed)) {
            text = Trim(rest.substr(0, space));
            timeout = parsed;
        }
    }
    if (text.empty()) return failure.what = "until needs a text", false;
    const double end = app_.Time().Time() + timeout;
    SceneQuery query(app_.GetScene());
    // The text is tested before the clock, so one that appears in the last frame still counts, and
    // a time-out of 0 looks once without running a frame.
    while (!query.AnyVisibleTextContains(text)) {
        if (app_.Time().Time() >= end || app_.QuitRequested()) {
            std::ostringstream what;
            what << "\"" << text << "\" did not appear within " << timeout << " s";
            return failure.what = what.str(), false;
        }
        app_.RunFrame();
    }
    return true;
}

Node* HeadlessDriver::Resolve(const std::string& path, bool visibleOnly, Failure& failure) {
    if (path.empty()) return failure.what = "a path is needed", nullptr;
    SceneQuery query(app_.GetScene());
    // Visible nodes are tried first, so a hidden twin at the same path does not make a visible
    // node ambiguous. Hidden ones are considered only when nothing visible matched and the caller
    // allows them.
    auto matches = query.Match(path, true);
    if (matches.empty() && !visibleOnly) matches = query.Match(path, false);
    if (matches.size() == 1) return matches.front();
    if (matches.empty()) {
        failure.what = "no " + std::string(visibleOnly ? "visible " : "") + "node at \"" + path + "\"";
    } else {
        // Names the first two matches, enough to write a more exact path.
        failure.what = "\"" + path + "\" is ambiguous: " + SceneQuery::DisplayPath(*matches[0]) + ", " +
                       SceneQuery::DisplayPath(*matches[1]) + (matches.size() > 2 ? ", ..." : "");
    }
    return nullptr;
}

std::vector<Button*> HeadlessDriver::ButtonsBoundTo(const std::string& event) const {
    std::vector<Button*> buttons;
    // Hidden buttons, and those that cannot operate, are left out here, so callers treat them as
    // if no button were bound.
    for (Node* n : SceneQuery(app_.GetScene()).VisibleNodes())
        if (auto* b = n->GetComponent<Button>(); b && b->eventName == event && b->CanOperate())
            buttons.push_back(b);
    return buttons;
}

std::optional<Vec2> HeadlessDriver::Reach(Selectable& target, Node& part, const std::string& label,
                                          Failure& failure) {
    // The scene may have changed since the last layout; without this the centre could come from an
    // outdated rectangle.
    app_.ApplyLayout();
    auto* rect = part.GetRectTransform();
    if (!rect) return failure.what = label + " has no rectangle to tap", std::nullopt;
    const Vec2 at = rect->WorldRect().Center();
    const Scene& scene = app_.GetScene();
    // The hit test answers with the widget, not the part, so a label inside a button passes when
    // its button is the one hit.
    if (app_.Ui().HitTest(scene, at) == &target) return at;
    Node* top = app_.Ui().PointerTarget(scene, at);
    // Tells two misses apart: either nothing is hit there or the part itself takes no pointer, or
    // else another node lies on top and is named.
    if (!top || !UiEventSystem::CatchesPointer(part, at)) failure.what = label + " catches no pointer";
    else failure.what = label + " is covered by " + SceneQuery::DisplayPath(*top);
    return std::nullopt;
}

void HeadlessDriver::TapAt(Vec2 canvas) {
    // Press and release are queued in this order for the same frame.
    app_.GetInput().QueuePointerDown(canvas);
    app_.GetInput().QueuePointerUp(canvas);
    Frames(1);
}

bool HeadlessDriver::Press(const std::string& event, Failure& failure) {
    if (event.empty()) return failure.what = "press needs an event name", false;
    const std::vector<Button*> candidates = ButtonsBoundTo(event);
    if (candidates.empty())
        return failure.what = "no visible interactable button for event \"" + event + "\"", false;
    // Among several bound to the event, the one a finger reaches; a covered one counts only alone.
    std::vector<std::pair<Button*, Vec2>> reachable;
    // Keeps the reason for the first unreachable button. With two bound buttons and one covered,
    // the other is tapped; with both covered, this reason is reported.
    Failure firstMiss;
    for (Button* b : candidates) {
        Failure miss;
        if (auto at = Reach(*b, b->GetNode(), SceneQuery::DisplayPath(b->GetNode()), miss))
            reachable.emplace_back(b, *at);
        else if (firstMiss.what.empty()) firstMiss = miss;
    }
    if (reachable.empty()) return failure = firstMiss, false;
    if (reachable.size() > 1)
        return failure.what = "event \"" + event +
                              "\" is ambiguous: " + SceneQuery::DisplayPath(reachable[0].first->GetNode()) +
                              ", " + SceneQuery::DisplayPath(reachable[1].first->GetNode()),
               false;
    TapAt(reachable.front().second);
    return true;
}

bool HeadlessDriver::Invoke(const std::string& event, Failure& failure) {
    if (event.empty()) return failure.what = "invoke needs an event name", false;
    const std::vector<Button*> candidates = ButtonsBoundTo(event);
    if (candidates.empty())
        return failure.what = "no visible interactable button for event \"" + event + "\"", false;
    // No reach test narrows the choice here as it does in Press, so a second bound button is an
    // error even if it is covered.
    if (candidates.size() > 1)
        return failure.what = "event \"" + event +
                              "\" is ambiguous: " + SceneQuery::DisplayPath(candidates[0]->GetNode()) + ", " +
                              SceneQuery::DisplayPath(candidates[1]->GetNode()),
               false;
    // The click is only queued; the frame that follows delivers it.
    app_.Ui().QueueClick(candidates.front());
    Frames(1);
    return true;
}

bool HeadlessDriver::Tap(const std::string& path, Failure& failure) {
    Node* node = Resolve(path, true, failure);
    if (!node) return false;
    if (node->GetComponent<Collider2D>()) {
        Camera* camera = Camera::Main(app_.GetScene());
        if (!camera) return failure.what = "no camera to tap \"" + path + "\" through", false;
        // A collider node has a world position and no widget rectangle to aim at, so the main
        // camera maps it to the canvas. Reach is not consulted on this path.
        const Vec2 at = camera->WorldToCanvas(node->Position());
        // Unlike TapAt, press and release get a frame each, so the app runs one frame with the
        // pointer down.
        app_.GetInput().QueuePointerDown(at);
        Frames(1);
        app_.GetInput().QueuePointerUp(at);
        Frames(1);
        return true;
    }
    // A widget, or a part of one (its label, its icon): the finger lands on the part's centre.
    auto* widget = node->GetComponentInParent<Selectable>();
    if (!widget) return failure.what = "\"" + path + "\" is not a button, toggle, field or token", false;
    if (!widget->CanOperate()) return failure.what = "\"" + path + "\" is not interactable", false;
    const auto at = Reach(*widget, *node, path, failure);
    if (!at) return false;
    TapAt(*at);
    return true;
}

bool HeadlessDriver::Type(const std::string& rest, Failure& failure) {
    auto [path, text] = SplitFirst(rest);
    Node* node = Resolve(path, true, failure);
    if (!node) return false;
    auto* field = node->GetComponent<InputField>();
    if (!field) return failure.what = "\"" + path + "\" is not an input field", false;
    if (!field->CanOperate() || field->readOnly)
        return failure.what = "\"" + path + "\" does not take input", false;
    // Only the check matters and the point is dropped: the field is focused directly, but not when
    // a finger could not have reached it.
    if (!Reach(*field, *node, path, failure)) return false;
    field->Focus();
    field->Type(Unquote(text));
    // Ends the edit before the frame runs, so that frame already sees the finished text.
    field->EndEdit();
    Frames(1);
    return true;
}

bool HeadlessDriver::Expect(const std::string& rest, Failure& failure) {
    auto [path, what] = SplitFirst(rest);
    if (what.empty()) return failure.what = "expect needs a path and a state", false;
    // A state check may name a hidden node; the other checks need one the player can see.
    Node* node = Resolve(
        path, what == "interactable" || what == "not-interactable" || what.starts_with("text="), failure);
    if (!node) return false;
    const bool visible = SceneQuery::IsVisible(*node);
    auto* selectable = node->GetComponent<Selectable>();
    if (what == "active") {
        if (visible) return true;
        return failure.what = "\"" + path + "\" is not active", false;
    }
    // The node must still exist: a path that matches nothing has failed in Resolve and does not
    // count as inactive.
    if (what == "inactive") {
        if (!visible) return true;
        return failure.what = "\"" + path + "\" is active", false;
    }
    if (what == "interactable" || what == "not-interactable") {
        // A node without a Selectable counts as not interactable.
        const bool on = selectable && selectable->CanOperate();
        if (on == (what == "interactable")) return true;
        return failure.what = "\"" + path + "\" is " + (on ? "" : "not ") + "interactable", false;
    }
    if (what.starts_with("text=")) {
        // Drops the five characters of `text=`, so `text="Level 2"` wants Level 2. The whole shown
        // text must be equal, where expect-text accepts a part of it.
        const std::string want = Unquote(what.substr(5));
        const std::string shown = SceneQuery::ShownText(*node);
        if (shown == want) return true;
        return failure.what = "\"" + path + "\" shows \"" + shown + "\", not \"" + want + "\"", false;
    }
    return failure.what = "unknown expectation \"" + what + "\"", false;
}

void HeadlessDriver::Dump(const std::string& path) {
    SceneQuery query(app_.GetScene());
    std::vector<Node*> nodes;
    if (path.empty()) {
        nodes = query.VisibleNodes();
    } else {
        for (Node* top : query.Match(path, true)) {
            // Walks depth first with its own stack. Children are pushed last to first, so they pop
            // in scene order: for A and B, A and its subtree are listed before B.
            std::vector<Node*> stack{top};
            while (!stack.empty()) {
                Node* n = stack.back();
                stack.pop_back();
                // Skipping a hidden node also skips its subtree, since its children are never
                // pushed.
                if (!SceneQuery::IsVisible(*n)) continue;
                nodes.push_back(n);
                for (auto it = n->Children().rbegin(); it != n->Children().rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    }
    for (Node* n : nodes) out_ << SceneQuery::Describe(*n).dump() << "\n";
    out_.flush();
}

}  // namespace engine
