#pragma once

#include <functional>
#include <string>

namespace engine {

class DeferredCalls;
class Logger;

// Facade of the push-notification service. None is attached: a token request is logged and answered,
// in the next platform step, with an empty token.
class PushNotifications {
public:
    using TokenReady = std::function<void(const std::string& token)>;

    PushNotifications(Logger& log, DeferredCalls& calls) : log_(log), calls_(calls) {}
    void RequestToken(TokenReady ready);

private:
    Logger& log_;
    DeferredCalls& calls_;
};

}  // namespace engine
