/*
 * Connects match synchronisation to the socket client, the waiting room, the match UI, the
 * application state and the web services. Server data comes in as text: player lists are parsed
 * here before they reach the waiting room, while messages and remaining times pass through
 * unchanged. Nothing is queued, so a request made while its target is absent is lost and is not
 * replayed once the target appears.
 */
#include "app/links/LiveMatchSyncLinks.h"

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

SocketState LiveMatchSyncLinks::MatchClientState() {
    // A missing client reads the same as a live one whose state is NULL_.
    return Client() ? Client()->socketState : SocketState::NULL_;
}
void LiveMatchSyncLinks::MatchClientSetTableId(const std::string& tableId) {
    if (Client()) Client()->SetTableId(tableId);
}
void LiveMatchSyncLinks::MatchClientLeaveTable() {
    if (Client()) Client()->LeaveTable();
}

bool LiveMatchSyncLinks::WaitingRoomAlive() { return SearchingScreenManager::instance != nullptr; }
void LiveMatchSyncLinks::WaitingRoomShowPlayers(const std::string& playerList) {
    if (!SearchingScreenManager::instance) return;
    // Only the first argument of the parsed list is delivered. If the text yields no list, or the
    // list yields no first value, the waiting room is left as it was. The list stays in a local so
    // that it outlives the use of the pointer taken from it.
    const auto arguments = ServerValue::ArgumentList(playerList);
    if (const ServerValue::Json* players = arguments ? ServerValue::First(*arguments) : nullptr)
        SearchingScreenManager::instance->OnServerResponseFound(*players);
}
void LiveMatchSyncLinks::WaitingRoomShowMessage(const std::string& message) {
    if (SearchingScreenManager::instance) SearchingScreenManager::instance->ShowMessage(message);
}
void LiveMatchSyncLinks::WaitingRoomShowRemainingTime(const std::string& seconds) {
    if (SearchingScreenManager::instance) SearchingScreenManager::instance->ShowRemainingTime(seconds);
}

void LiveMatchSyncLinks::CloseSearchingScreen() {
    if (InGameUiManager::instance)
        InGameUiManager::instance->DestroyOldScreen(InGameScreens::SearchingScreen);
}
void LiveMatchSyncLinks::ShowMessage(const std::string& message, std::function<void()> onOk,
                                     const std::string& okText) {
    // With no match UI the message is not shown and onOk is never run.
    if (InGameUiManager::instance) InGameUiManager::instance->ShowMessage(message, std::move(onOk), okText);
}

void LiveMatchSyncLinks::SetPlayerPersonalDetails(const PlayerPersonalDetails& player) {
    if (GlobalGameManager::instance) GlobalGameManager::instance->SetPlayerPersonalDetails(player);
}

void LiveMatchSyncLinks::SendLogin(const std::string& body, ServerResponseCallback onReply) {
    // Without WebServices no request is sent and onReply is not called, so a caller must not wait
    // for a reply unconditionally.
    if (WebServices::instance)
        WebServices::instance->SendRequest(RequestType::Login, body, true, true, std::move(onReply));
}
