#pragma once

#include <string>

#include "engine/render/SpriteRef.h"

namespace engine {
class Application;
class Image;
class Node;
}  // namespace engine

// What both profile screens do alike: the events "back" (to the account menu), "changePhoto" and
// "closeAvatar" (show and hide the avatar chooser) and "invite" (share the referral code), and the
// showing of a chosen avatar. Stateless; the screens pass their own chooser and picture.
class ProfileEvents {
public:
    // False when the name is none of the shared events.
    static bool Dispatch(engine::Application& app, const std::string& eventName, engine::Node* avatarsPopUP);
    // The chooser hidden, the picture showing the avatar, the choice kept (AvatarChoice).
    static void ShowAvatar(const engine::SpriteRef& avatar, engine::Node* avatarsPopUP,
                           engine::Image* picture);
};
