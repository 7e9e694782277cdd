#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/PushNotifications.h"
#include "engine/platform/SocialLogin.h"
#include "engine/platform/VoiceChannel.h"

namespace engine {

// The facades of the services outside the game, in one place for the application to own.
struct OutsideServices {
    OutsideServices(Logger& log, DeferredCalls& calls)
        : push(log, calls), analytics(log), social(log, calls), voice(log) {}

    PushNotifications push;
    engine::Analytics analytics;
    SocialLogin social;
    VoiceChannel voice;
};

}  // namespace engine
