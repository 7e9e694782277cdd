/*
 * Writes an event as one info line, such as "analytics: start level=3", with parameters in given
 * order.
 */
#include "engine/platform/Analytics.h"

#include "engine/log/Logger.h"

namespace engine {

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    std::string line = "analytics: " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    log_.Info(line);
}

}  // namespace engine
