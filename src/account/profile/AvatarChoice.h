#pragma once

#include <string>

#include "engine/render/SpriteRef.h"

// What choosing a built-in avatar does on any profile screen: the progress record's `profilePicture`
// takes the picture's bare name (the menu's picture download puts "user_icon/" before it) and
// `GlobalGameManager.userProfileSprite` the picture, both in memory only. Stateless.
class AvatarChoice {
public:
    static void Choose(const engine::SpriteRef& avatar);
    // "user_icon/boy" -> "boy".
    static std::string BareName(const std::string& spritePath);
};
