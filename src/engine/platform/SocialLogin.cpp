#include "engine/platform/SocialLogin.h"

#include "engine/log/Logger.h"
#include "engine/platform/DeferredCalls.h"

namespace engine {

void SocialLogin::LogIn(ProfileReady ready) {
    log_.Info("social login: log in (no social service attached)");
    loggedIn_ = standIn_.has_value();
    if (ready) calls_.Post([ready = std::move(ready), profile = standIn_] { ready(profile); });
}

void SocialLogin::LogOut() {
    log_.Info("social login: log out");
    loggedIn_ = false;
}

}  // namespace engine
