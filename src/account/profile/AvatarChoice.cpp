/*
 * Records a chosen avatar in the shared game state; without a live `GlobalGameManager` neither the
 * record nor the sprite changes.
 */
#include "account/profile/AvatarChoice.h"

#include "core/state/GlobalGameManager.h"

// A path without a slash comes back whole.
std::string AvatarChoice::BareName(const std::string& spritePath) {
    const size_t slash = spritePath.rfind('/');
    return slash == std::string::npos ? spritePath : spritePath.substr(slash + 1);
}

void AvatarChoice::Choose(const engine::SpriteRef& avatar) {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!game) return;
    game->GetPlayerProgressData().profilePicture = BareName(avatar.path);
    GlobalGameManager::userProfileSprite = avatar;
}
