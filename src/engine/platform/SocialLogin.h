#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class DeferredCalls;
class Logger;

// Facade of the social network's login. None is attached: LogIn is logged and its callback gets, in
// the next platform step, the stand-in profile (none unless a test sets one, as if the player cancelled).
class SocialLogin {
public:
    struct Profile {
        std::string id;
        std::string name;
        std::string email;
        std::string pictureUrl;
    };
    using ProfileReady = std::function<void(const std::optional<Profile>& profile)>;

    SocialLogin(Logger& log, DeferredCalls& calls) : log_(log), calls_(calls) {}

    void LogIn(ProfileReady ready);
    void LogOut();
    bool LoggedIn() const { return loggedIn_; }
    void SetStandInProfile(std::optional<Profile> profile) { standIn_ = std::move(profile); }

private:
    Logger& log_;
    DeferredCalls& calls_;
    std::optional<Profile> standIn_;
    bool loggedIn_ = false;
};

}  // namespace engine
