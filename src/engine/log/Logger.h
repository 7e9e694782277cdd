#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// One line of the engine log. Lines go to stderr as "I text" / "E text" unless a capture is attached;
// a capture keeps the lines for tests and stops the echo while it lives.
class Logger {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void Info(std::string_view line) { Write(LogLevel::Info, line); }
    void Error(std::string_view line) { Write(LogLevel::Error, line); }
    void Write(LogLevel level, std::string_view line);

    // Replaces the stderr echo while the returned capture lives.
    class Capture {
    public:
        explicit Capture(Logger& logger);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& Lines() const { return lines_; }
        bool Contains(std::string_view text) const;
        void Clear() { lines_.clear(); }

    private:
        Logger& logger_;
        Sink previous_;
        std::vector<std::string> lines_;
    };

private:
    Sink sink_;
};

}  // namespace engine
