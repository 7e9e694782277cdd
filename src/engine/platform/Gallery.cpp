#include "engine/platform/Gallery.h"

#include <unistd.h>

#include <filesystem>

#include "engine/log/Logger.h"
#include "engine/platform/DeferredCalls.h"

namespace engine {

void Gallery::Pick(Picked picked) {
    if (waiting_) Answer(std::nullopt);
    log_.Info("gallery: picking a picture");
    waiting_ = std::move(picked);
}

bool Gallery::Choose(const std::string& path, std::string* error) {
    if (!waiting_) return *error = "nothing is picking a picture", false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ::access(path.c_str(), R_OK) != 0)
        return *error = "cannot read the file " + path, false;
    log_.Info("gallery: picked " + path);
    Answer(path);
    return true;
}

bool Gallery::Cancel() {
    if (!waiting_) return false;
    log_.Info("gallery: cancelled");
    Answer(std::nullopt);
    return true;
}

void Gallery::Answer(std::optional<std::string> path) {
    calls_.Post([picked = std::move(waiting_), path = std::move(path)] { picked(path); });
    waiting_ = nullptr;
}

}  // namespace engine
