#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// The log line the phone's own code writes, by name, on the persistent root "LoggerBridge".
class LoggerBridge : public engine::Behaviour {
public:
    void doLog(const std::string& msg);
};
