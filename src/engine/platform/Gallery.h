#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class DeferredCalls;
class Logger;

// The phone's picture picker, stood in for by a file path that the user or a script gives. Pick waits
// until Choose or Cancel; the callback runs in the next platform step with the path, or with nothing
// when cancelled. A second Pick cancels the first.
class Gallery {
public:
    using Picked = std::function<void(std::optional<std::string> path)>;

    Gallery(Logger& log, DeferredCalls& calls) : log_(log), calls_(calls) {}

    void Pick(Picked picked);
    bool Picking() const { return static_cast<bool>(waiting_); }
    // False (with the reason) when nothing waits or the file is not a readable regular file.
    bool Choose(const std::string& path, std::string* error);
    bool Cancel();

private:
    void Answer(std::optional<std::string> path);

    Logger& log_;
    DeferredCalls& calls_;
    Picked waiting_;
};

}  // namespace engine
