#include "engine/platform/PushNotifications.h"

#include "engine/log/Logger.h"
#include "engine/platform/DeferredCalls.h"

namespace engine {

void PushNotifications::RequestToken(TokenReady ready) {
    log_.Info("push: device token requested (no push service attached)");
    if (ready) calls_.Post([ready = std::move(ready)] { ready(""); });
}

}  // namespace engine
