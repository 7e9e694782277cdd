#pragma once

#include <optional>
#include <string>

#include "engine/render/SpriteRef.h"

namespace engine {
class Application;
}

// Uploads a chosen picture as the player's profile picture: its pixels as PNG in the multipart part
// `file` ("file.png", "image/png") with `userid` to "/updateimage". When the server answers "file saved
// successfully" the record's `imageUrl` takes the reply's address and is stored (which also fetches
// the new picture for the home screen); any other reply changes nothing. The reply needs no screen, so
// it lands even after the profile screen has gone. Stateless.
class AvatarUpload {
public:
    static constexpr const char* kSaved = "file saved successfully";

    // False when there is nothing to send (no REST client, no user, a picture without pixels).
    static bool Send(engine::Application& app, const engine::SpriteRef& picture);
    // The stored address after a reply, or none when the reply changed nothing.
    static std::optional<std::string> OnReply(const std::string& serverResponse);
};
