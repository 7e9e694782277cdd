/*
 * Supplies the waiting room with the player's identity, room code and player counts, and passes on
 * its requests to leave, silence the music, share the code or fetch pictures. Most answers come
 * from GlobalGameManager, read at call time, so the screen sees current values but must ask again
 * to notice a change. Picture downloads finish later through a callback, which is why they guard
 * the lifetime of the player entry.
 */
#include "app/links/LiveWaitingRoomLinks.h"

#include "core/native/NativeFunctionalityIntegration.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"

// The bodies reach their targets through their `instance`; a target that is not alive answers nothing.

MatchDetails LiveWaitingRoomLinks::GetMatchDetails() {
    // Returned by value, so edits to the result do not reach the stored details.
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetMatchDetails() : MatchDetails{};
}
std::string LiveWaitingRoomLinks::OwnUserId() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userId : "";
}
std::string LiveWaitingRoomLinks::OwnUserName() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userName
                                       : "";
}
// Static, so the picture is available even without a live GlobalGameManager.
engine::SpriteRef LiveWaitingRoomLinks::OwnPicture() { return GlobalGameManager::userProfileSprite; }
std::string LiveWaitingRoomLinks::RoomCode() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->roomCode : "";
}
int LiveWaitingRoomLinks::OnlinePlayers(bool privateTables) {
    // With no application state the count is 1 rather than 0.
    if (!GlobalGameManager::instance) return 1;
    return privateTables ? GlobalGameManager::instance->PRIVATE_TABLE_ONLINE_PLAYERS
                         : GlobalGameManager::instance->ONLINE_PLAYERS;
}
void LiveWaitingRoomLinks::SetJoinRequestFromSearch() {
    if (GlobalGameManager::instance) GlobalGameManager::instance->joinrequiestfromsearch = true;
}

void LiveWaitingRoomLinks::WaitAndLeaveTable(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->WaitAndLeaveTable(screen);
}
void LiveWaitingRoomLinks::StopbgSound() {
    if (SoundManager::instance) SoundManager::instance->StopbgSound();
}

bool LiveWaitingRoomLinks::MatchClientGameRunning() {
    // True only for a live client in exactly the Game_Running state; every other state counts as
    // not running.
    return SocketController::instance && SocketController::instance->socketState == SocketState::Game_Running;
}
void LiveWaitingRoomLinks::MatchClientGetPendingMatchesFromPlayWithFriend() {
    if (SocketController::instance)
        SocketController::instance->getPendingMatches_send_emit_from_playwithfriend();
}
void LiveWaitingRoomLinks::ShareRoomCode(const std::string& roomCode) {
    auto* game = GlobalGameManager::instance;
    // The native bridge is obtained through the application object, so it is out of reach without
    // a GlobalGameManager. A null bridge leaves the code unshared.
    if (auto* native = game ? NativeFunctionalityIntegration::SharedInstance(game->App()) : nullptr)
        native->ShareRoomCode(roomCode);
}
void LiveWaitingRoomLinks::DownLoadIMage(const std::shared_ptr<PlayerDetails>& player,
                                         engine::Ref<engine::Image> image) {
    if (!player) return;
    // The callback holds only a weak reference, so a pending download does not keep a departed
    // player's entry alive. When the picture arrives, lock() gives null if the entry is gone and
    // the picture is not stored. An entry that already has a profileImage keeps it, so of two
    // downloads for one player the first to finish wins.
    player->DownLoadIMage(
        image, [held = std::weak_ptr<PlayerDetails>(player)](std::shared_ptr<const engine::Texture> picture) {
            if (auto entry = held.lock(); entry && !entry->profileImage)
                entry->profileImage = std::move(picture);
        });
}
