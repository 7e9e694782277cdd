/*
 * Writes a player for the match record and fetches the player's picture on request. The two meet
 * in profileImage: it is left out of the JSON, and once it is set no further download starts.
 */
#include "core/records/PlayerDetails.h"

#include "core/net/WebServices.h"
#include "engine/ui/Image.h"

nlohmann::ordered_json PlayerDetails::ToJson() const {
    return {
        {"userId", userId},
        {"userName", userName},
        {"profileImage", nullptr},
        {"boardColor", static_cast<int>(boardColor)},
        {"isPlayerLeft", isPlayerLeft},
        {"playerLife", playerLife},
        {"profileUrl", profileUrl},
        {"isOneKill", isOneKill},
        {"Score", Score},
    };
}

// Being const, this can't set profileImage itself; the caller has to do so in onPicture.
void PlayerDetails::DownLoadIMage(engine::Ref<engine::Image> image, OnPicture onPicture) const {
    if (profileUrl.empty() || profileImage || !WebServices::instance) return;
    WebServices::instance->DownloadImage(
        profileUrl, userId,
        [image, onPicture = std::move(onPicture)](engine::SpriteRef picture, const std::string&) {
            if (!picture.texture) return;
            if (onPicture) onPicture(picture.texture);
            if (image) image->SetSprite(picture);
        });
}
