#include "engine/log/Logger.h"

#include <cstdio>

namespace engine {

void Logger::Write(LogLevel level, std::string_view line) {
    if (sink_) {
        sink_(level, line);
        return;
    }
    std::fprintf(stderr, "%c %.*s\n", level == LogLevel::Info ? 'I' : 'E', static_cast<int>(line.size()),
                 line.data());
}

Logger::Capture::Capture(Logger& logger) : logger_(logger), previous_(std::move(logger.sink_)) {
    logger_.sink_ = [this](LogLevel level, std::string_view line) {
        lines_.push_back(std::string(level == LogLevel::Info ? "I " : "E ") + std::string(line));
    };
}

Logger::Capture::~Capture() { logger_.sink_ = std::move(previous_); }

bool Logger::Capture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
