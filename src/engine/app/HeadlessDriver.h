#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Application;
class Button;
class Node;
class Selectable;

// Runs a scenario script against the application, one command a line, as a player would act: it only
// sees visible nodes, and a tap is a press and release of the pointer at the widget's centre, so it
// reaches the widget only when a finger would (nothing covers it, and it catches the pointer). A failed
// expectation, a missing or ambiguous path or event, or a widget out of a finger's reach prints
// "FAIL <line>: <what>" and ends the run with 1.
class HeadlessDriver {
public:
    HeadlessDriver(Application& app, std::ostream& out) : app_(app), out_(out) {}

    int RunFile(const std::string& path);
    int Run(std::istream& script);

private:
    struct Failure {
        std::string what;
    };
    // Returns false (with failure set) when the command fails.
    bool Execute(const std::string& command, const std::string& rest, Failure& failure);
    bool RunUntil(const std::string& rest, Failure& failure);
    bool Expect(const std::string& rest, Failure& failure);
    bool Tap(const std::string& path, Failure& failure);
    bool Press(const std::string& event, Failure& failure);
    // Clicks the button bound to the event without the pointer, for handlers no finger can reach.
    bool Invoke(const std::string& event, Failure& failure);
    std::vector<Button*> ButtonsBoundTo(const std::string& event) const;
    // The centre of `part` (the widget's node or one inside it) when a finger there reaches the widget
    // through the UI's hit test; none otherwise, with the failure naming what catches the pointer there.
    std::optional<Vec2> Reach(Selectable& target, Node& part, const std::string& label, Failure& failure);
    void TapAt(Vec2 canvas);
    bool Type(const std::string& rest, Failure& failure);
    void Dump(const std::string& path);
    Node* Resolve(const std::string& path, bool visibleOnly, Failure& failure);
    void Frames(int count);
    int SecondsToFrames(double seconds) const;

    Application& app_;
    std::ostream& out_;
};

}  // namespace engine
