/*
 * Carries the match client's calls to the live singletons: application state, web services, match
 * controller, in-game screens and private-room manager. Targets are looked up at the moment of the
 * call, and the one thing kept here is a fallback match record. Without a target, a query answers
 * false, an empty string or that record, and a command is dropped without notice. Two calls have a
 * second route: a join request goes to the menu's pop-up, and a room-details request goes straight
 * to the socket client.
 */
#include "match/net/SocketLinks.h"

#include "core/ManagerLinks.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "engine/ui/Text.h"
#include "match/board/InGameManager.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"

// The bodies reach their targets through `instance`; a target that is not alive answers nothing.

namespace {
// These read `instance` afresh on every call, so a target created or destroyed between two calls
// is noticed. Keeping the returned pointer for later would lose that.
GlobalGameManager* State() { return GlobalGameManager::instance; }
InGameManager* Match() { return InGameManager::instance; }
InGameUiManager* Screens() { return InGameUiManager::instance; }
}  // namespace

// Returns a reference, so callers edit the record in place. Edits made with no application state
// land in the shared static and are still there on the next such call; they are not carried over
// once a state exists.
MatchDetails& SocketLinks::GetMatchDetails() {
    static MatchDetails unstored;  // a client with no application state keeps the defaults
    return State() ? State()->GetMatchDetails() : unstored;
}
// Hands the state its own record back through the setter, after callers have changed it through
// the reference from GetMatchDetails.
void SocketLinks::StoreMatchDetails() {
    if (State()) State()->SetMatchDetails(State()->GetMatchDetails());
}
std::string SocketLinks::OwnUserId() { return State() ? State()->GetPlayerPersonalDetails().userId : ""; }
// The flag is static, so it is readable even with no GlobalGameManager alive.
bool SocketLinks::IsPreviousMatchTableFound() { return GlobalGameManager::isPreviousMatchTableFound; }
bool SocketLinks::IsOpenRoomsListRequested() { return State() && State()->Request_show_window; }
void SocketLinks::ClearOpenRoomsListRequest() {
    if (State()) State()->Request_show_window = false;
}
bool SocketLinks::IsFourPlayerChoice() { return State() && State()->noplayer; }
void SocketLinks::SetPlayWithFriendNotification() {
    if (State()) State()->playwithfrindnotification = true;
}
bool SocketLinks::IsPlayWithFriendNotification() { return State() && State()->playwithfrindnotification; }
void SocketLinks::ClearPlayWithFriendNotification() {
    if (State()) State()->playwithfrindnotification = false;
}
std::string SocketLinks::OwnUserName() { return State() ? State()->GetPlayerPersonalDetails().userName : ""; }
bool SocketLinks::IsJoinRequestFromSearch() { return State() && State()->joinrequiestfromsearch; }
// The flag and the table id are written together, or neither is when no state exists.
void SocketLinks::SetRejoinRoomPending(const std::string& tableId) {
    if (!State()) return;
    State()->rejoinroompending = true;
    State()->rejoinroomtable_id = tableId;
}
// A missing WebServices counts as offline.
bool SocketLinks::IsInternetAvailable() {
    return WebServices::instance && WebServices::instance->IsInternetAvailable();
}

// The handlers below drop an event silently when no match lives, so this is how a caller can find
// out beforehand.
bool SocketLinks::MatchAlive() { return Match() != nullptr; }
void SocketLinks::OnPlayerDataFound(const std::string& data) {
    if (Match()) Match()->OnPlayerDataFound(data);
}
void SocketLinks::OnMatchStartCountDownFound(const std::string& data) {
    if (Match()) Match()->OnMatchStartCountDownFound(data);
}
void SocketLinks::OnPlayerTurnCountDownFound(const std::string& data) {
    if (Match()) Match()->OnPlayerTurnCountDownFound(data);
}
void SocketLinks::OnDiceResultFound(const std::string& data) {
    if (Match()) Match()->OnDiceResultFound(data);
}
void SocketLinks::OnTokenMoveEventFound(const std::string& data) {
    if (Match()) Match()->OnTokenMoveEventFound(data);
}
void SocketLinks::OnMessageFound(const std::string& data) {
    if (Match()) Match()->OnMessageFound(data);
}
void SocketLinks::OnBotFound(const std::string& data) {
    if (Match()) Match()->OnBotFound(data);
}
void SocketLinks::ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                                     const std::string& title, const std::string& desc) {
    if (Match()) Match()->ShowMessageAndChat(senderId, receiverId, title, desc);
}
// The clock label is checked apart from the match, which can be alive without one.
void SocketLinks::SetRoundClock(const std::string& text) {
    if (Match() && Match()->room_is_timer) Match()->room_is_timer->SetText(text);
}
void SocketLinks::LoadLudoMenu() {
    if (Match()) Match()->LoadMainMenu(MainMenuScreens::LudoMenu);
}

void SocketLinks::ShowLoadingScreen() {
    if (Screens()) Screens()->ShowScreen(InGameScreens::LoadingScreen);
}
void SocketLinks::CloseLoadingScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::LoadingScreen);
}
void SocketLinks::CloseSocketMessageScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::SocketMessage);
}
// With no in-game screens the callback is discarded without running, so nothing that must happen
// may depend on it alone.
void SocketLinks::ShowMessage(const std::string& text, std::function<void()> onOk,
                              const std::string& okText) {
    if (Screens()) Screens()->ShowMessage(text, std::move(onOk), okText);
}
void SocketLinks::ShowMessage(const std::string& text, std::function<void()> onYes,
                              std::function<void()> onNo, const std::string& yesText,
                              const std::string& noText) {
    if (Screens()) Screens()->ShowMessage(text, std::move(onYes), std::move(onNo), yesText, noText);
}

void SocketLinks::ShowPendingScreen() {
    if (Screens()) Screens()->ShowScreen(InGameScreens::pending);
}
void SocketLinks::ClosePendingScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::pending);
}
// The null second callback means rejecting runs no code of the client; both routes offer the same
// two buttons.
void SocketLinks::ShowJoinRequest(const std::string& text, std::function<void()> onAccept) {
    if (Screens())
        Screens()->Show_JoinRequest_Message(text, std::move(onAccept), nullptr, "Accept", "Reject");
    else ManagerLinks::Current().MenuShowMessage(text, std::move(onAccept), nullptr, "Accept", "Reject");
}

void SocketLinks::OnRoomDataFound(const std::string& data) {
    if (PlayWithFriendsModeManager::instance) PlayWithFriendsModeManager::instance->OnRoomDataFound(data);
}
// The socket client is asked directly only when no private-room manager lives, so one call never
// sends the request by both routes.
void SocketLinks::RequestRoomDetails(const std::string& tableId) {
    if (PlayWithFriendsModeManager::instance)
        PlayWithFriendsModeManager::instance->RequestRoomDetails(tableId);
    else if (SocketController::instance) SocketController::instance->GetRoomDetails(tableId);
}
