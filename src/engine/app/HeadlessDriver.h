#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Application;
class Node;

// Runs a scenario script against the application, one command a line, as a player would act: it only
// sees visible nodes and operates widgets through the same input step as taps. A failed expectation,
// a missing or ambiguous path or event prints "FAIL <line>: <what>" and ends the run with 1.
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
    bool Type(const std::string& rest, Failure& failure);
    void Dump(const std::string& path);
    Node* Resolve(const std::string& path, bool visibleOnly, Failure& failure);
    void Frames(int count);
    int SecondsToFrames(double seconds) const;

    Application& app_;
    std::ostream& out_;
};

}  // namespace engine
