#include "match/sync/MatchSyncLinks.h"

#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "match/net/SocketController.h"
#include "match/sync/ServerValue.h"
#include "match/ui/InGameUiManager.h"
#include "match/waiting/SearchingScreenManager.h"

// Each body reaches its target through the target's `instance` and answers the target's defaults while
// it is not alive.

namespace {
SocketController* Client() { return SocketController::instance; }
}  // namespace

SocketState MatchSyncLinks::MatchClientState() {
    return Client() ? Client()->socketState : SocketState::NULL_;
}
void MatchSyncLinks::MatchClientSetTableId(const std::string& tableId) {
    if (Client()) Client()->SetTableId(tableId);
}
void MatchSyncLinks::MatchClientLeaveTable() {
    if (Client()) Client()->LeaveTable();
}

bool MatchSyncLinks::WaitingRoomAlive() { return SearchingScreenManager::instance != nullptr; }
void MatchSyncLinks::WaitingRoomShowPlayers(const std::string& playerList) {
    if (!SearchingScreenManager::instance) return;
    const auto arguments = ServerValue::ArgumentList(playerList);
    if (const ServerValue::Json* players = arguments ? ServerValue::First(*arguments) : nullptr)
        SearchingScreenManager::instance->OnServerResponseFound(*players);
}
void MatchSyncLinks::WaitingRoomShowMessage(const std::string& message) {
    if (SearchingScreenManager::instance) SearchingScreenManager::instance->ShowMessage(message);
}
void MatchSyncLinks::WaitingRoomShowRemainingTime(const std::string& seconds) {
    if (SearchingScreenManager::instance) SearchingScreenManager::instance->ShowRemainingTime(seconds);
}

void MatchSyncLinks::CloseSearchingScreen() {
    if (InGameUiManager::instance)
        InGameUiManager::instance->DestroyOldScreen(InGameScreens::SearchingScreen);
}
void MatchSyncLinks::ShowMessage(const std::string& message, std::function<void()> onOk,
                                 const std::string& okText) {
    if (InGameUiManager::instance) InGameUiManager::instance->ShowMessage(message, std::move(onOk), okText);
}

void MatchSyncLinks::SetPlayerPersonalDetails(const PlayerPersonalDetails& player) {
    if (GlobalGameManager::instance) GlobalGameManager::instance->SetPlayerPersonalDetails(player);
}

void MatchSyncLinks::SendLogin(const std::string& body, ServerResponseCallback onReply) {
    if (WebServices::instance)
        WebServices::instance->SendRequest(RequestType::Login, body, true, true, std::move(onReply));
}
