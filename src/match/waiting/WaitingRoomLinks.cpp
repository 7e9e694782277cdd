#include "match/waiting/WaitingRoomLinks.h"

#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"

// The bodies reach their targets through their `instance`. Those marked "not built yet" stand for a
// call into a class still to come: its target is never alive, so the body answers exactly that until
// it is replaced by the call through the class's `instance`.

MatchDetails WaitingRoomLinks::GetMatchDetails() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetMatchDetails() : MatchDetails{};
}
std::string WaitingRoomLinks::OwnUserId() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userId : "";
}
std::string WaitingRoomLinks::OwnUserName() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userName
                                       : "";
}
engine::SpriteRef WaitingRoomLinks::OwnPicture() { return GlobalGameManager::userProfileSprite; }
std::string WaitingRoomLinks::RoomCode() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->roomCode : "";
}
int WaitingRoomLinks::OnlinePlayers(bool privateTables) {
    if (!GlobalGameManager::instance) return 1;
    return privateTables ? GlobalGameManager::instance->PRIVATE_TABLE_ONLINE_PLAYERS
                         : GlobalGameManager::instance->ONLINE_PLAYERS;
}
void WaitingRoomLinks::SetJoinRequestFromSearch() {
    if (GlobalGameManager::instance) GlobalGameManager::instance->joinrequiestfromsearch = true;
}

void WaitingRoomLinks::WaitAndLeaveTable(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->WaitAndLeaveTable(screen);
}
void WaitingRoomLinks::StopbgSound() {
    if (SoundManager::instance) SoundManager::instance->StopbgSound();
}

// not built yet: SocketController::instance->socketState == SocketState::Game_Running
bool WaitingRoomLinks::MatchClientGameRunning() { return false; }
// not built yet: SocketController::instance->getPendingMatches_send_emit_from_playwithfriend()
void WaitingRoomLinks::MatchClientGetPendingMatchesFromPlayWithFriend() {}
// not built yet: NativeFunctionalityIntegration::SharedInstance().ShareRoomCode(roomCode)
void WaitingRoomLinks::ShareRoomCode(const std::string&) {}
void WaitingRoomLinks::DownLoadIMage(const std::shared_ptr<PlayerDetails>& player,
                                     engine::Ref<engine::Image> image) {
    if (!player) return;
    player->DownLoadIMage(
        image, [held = std::weak_ptr<PlayerDetails>(player)](std::shared_ptr<const engine::Texture> picture) {
            if (auto entry = held.lock(); entry && !entry->profileImage)
                entry->profileImage = std::move(picture);
        });
}
