#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// The social network's account of the player: its id and its public picture. The first one made is the
// shared one; a second destroys its own node at creation. Lives on a persistent root for the whole run.
class FacebookIntegration : public engine::Behaviour {
public:
    static constexpr const char* kSocialIdKey = "fbemail";
    static constexpr const char* kPictureName = "facebook_profile";

    static inline FacebookIntegration* SharedInstance = nullptr;

    std::string userID;

    void Awake() override;
    void OnDestroy() override;

    // Placeholders that no social service answers yet.
    void LoginWithFacebook() {}
    void shareLinkFB() {}
    void Logout() {}
    const std::string& getUserID() const { return userID; }
    // Fetches the public picture of the social id stored under "fbemail"; the picture is kept nowhere
    // yet. Nothing calls it.
    void FBLoadPic();
};
