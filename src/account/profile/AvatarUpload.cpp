/*
 * Finds a picture's pixels, encodes them as PNG and posts them, then folds the server's answer
 * into the player's record. The reply handler holds no screen or app and looks the game state up
 * again when it runs.
 */
#include "account/profile/AvatarUpload.h"

#include "account/profile/Morvane/ProfileManager.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "engine/render/AssetLibrary.h"
#include "engine/render/PngEncoder.h"

namespace {

// A texture the picture already carries wins over its path; null when it has neither, or when the
// path finds no sprite.
std::shared_ptr<const engine::Texture> PixelsOf(engine::Application& app, const engine::SpriteRef& picture) {
    if (picture.texture) return picture.texture;
    if (picture.path.empty()) return nullptr;
    const auto sprite = app.Assets().GetSprite(picture.path);
    return sprite ? sprite->texture : nullptr;
}

}  // namespace

bool AvatarUpload::Send(engine::Application& app, const engine::SpriteRef& picture) {
    GlobalGameManager* game = GlobalGameManager::instance;
    if (!WebServices::instance || !game) return false;
    const std::string userId = game->GetPlayerPersonalDetails().userId;
    const auto pixels = PixelsOf(app, picture);
    auto png = pixels ? engine::PngEncoder::Encode(*pixels) : std::nullopt;
    // With both missing, the log names the user only.
    if (userId.empty() || !png) {
        app.Log().Error("profile picture not uploaded: " +
                        std::string(userId.empty() ? "no user" : "no pixels"));
        return false;
    }
    engine::HttpFilePart file{
        .field = "file", .fileName = "file.png", .contentType = "image/png", .data = std::move(png)};
    WebServices::instance->PostMultipart(
        "/updateimage", {{"userid", userId}}, std::move(file),
        [](const std::string& reply, const std::string&) { OnReply(reply); });
    return true;
}

std::optional<std::string> AvatarUpload::OnReply(const std::string& serverResponse) {
    GlobalGameManager* game = GlobalGameManager::instance;
    const auto reply = Morvane::ProfileManager::profilerespone::Read(serverResponse);
    // `Ok()` has to be tested before `record` is read.
    if (!game || !reply.Ok() || reply.record->msg != kSaved) return std::nullopt;
    // Edits a copy of the whole record, so storing it keeps the other fields as they were.
    PlayerPersonalDetails player = game->GetPlayerPersonalDetails();
    player.imageUrl = reply.record->data;
    game->SetPlayerPersonalDetails(std::move(player));
    return game->GetPlayerPersonalDetails().imageUrl;
}
