#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Logger;

// Facade of the analytics service. None is attached: each event is one log line with its parameters.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    explicit Analytics(Logger& log) : log_(log) {}
    void LogEvent(const std::string& name, const Parameters& parameters = {});

private:
    Logger& log_;
};

}  // namespace engine
