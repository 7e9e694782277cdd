#pragma once

#include <cstdint>

namespace engine {

class Logger;

// The handheld's vibrator: a desktop has none, so a vibration is a log line (and a count for tests).
class Vibration {
public:
    explicit Vibration(Logger& log) : log_(log) {}
    void Vibrate();
    uint64_t Count() const { return count_; }

private:
    Logger& log_;
    uint64_t count_ = 0;
};

}  // namespace engine
