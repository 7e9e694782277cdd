/*
 * Carries what the socket client receives to the match, the screens and the friends room, and
 * gives the client access to shared application state. Event payloads are forwarded as unparsed
 * text, so interpreting them is left to the receiver. Flags such as the open-rooms request live in
 * GlobalGameManager, where one call sets them and a later one reads or clears them. Two requests
 * have a second route: a join request can go to the menu, and a room-details request can go
 * straight to the client. Other calls without a live target are dropped or answered with a
 * default.
 */
#include "app/links/LiveSocketLinks.h"

#include "core/ManagerLinks.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "engine/ui/Text.h"
#include "match/board/InGameManager.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"

// The bodies reach their targets through `instance`.

namespace {
// These three helpers read the singleton on every use and may return null, so each result is
// tested before it is dereferenced.
GlobalGameManager* State() { return GlobalGameManager::instance; }
InGameManager* Match() { return InGameManager::instance; }
InGameUiManager* Screens() { return InGameUiManager::instance; }
}  // namespace

// Returns a reference, so the caller edits the stored details in place. Without application state
// all callers share one static object: edits to it last between calls but are not carried into a
// GlobalGameManager created later. A reference should therefore not be kept across that change.
MatchDetails& LiveSocketLinks::GetMatchDetails() {
    static MatchDetails unstored;  // a client with no application state keeps the defaults
    return State() ? State()->GetMatchDetails() : unstored;
}
void LiveSocketLinks::StoreMatchDetails() {
    // Hands the getter's result back to the setter, so changes made through the reference from
    // GetMatchDetails are what gets stored. The setter may receive its own object as the argument.
    if (State()) State()->SetMatchDetails(State()->GetMatchDetails());
}
std::string LiveSocketLinks::OwnUserId() { return State() ? State()->GetPlayerPersonalDetails().userId : ""; }
bool LiveSocketLinks::IsPreviousMatchTableFound() { return GlobalGameManager::isPreviousMatchTableFound; }
bool LiveSocketLinks::IsOpenRoomsListRequested() { return State() && State()->Request_show_window; }
void LiveSocketLinks::ClearOpenRoomsListRequest() {
    // The request stays set until this call, so reading it does not consume it.
    if (State()) State()->Request_show_window = false;
}
bool LiveSocketLinks::IsFourPlayerChoice() { return State() && State()->noplayer; }
void LiveSocketLinks::SetPlayWithFriendNotification() {
    // Stays true until ClearPlayWithFriendNotification; if no application state exists the
    // notification is not remembered.
    if (State()) State()->playwithfrindnotification = true;
}
bool LiveSocketLinks::IsPlayWithFriendNotification() { return State() && State()->playwithfrindnotification; }
void LiveSocketLinks::ClearPlayWithFriendNotification() {
    if (State()) State()->playwithfrindnotification = false;
}
std::string LiveSocketLinks::OwnUserName() {
    return State() ? State()->GetPlayerPersonalDetails().userName : "";
}
bool LiveSocketLinks::IsJoinRequestFromSearch() { return State() && State()->joinrequiestfromsearch; }
void LiveSocketLinks::SetRejoinRoomPending(const std::string& tableId) {
    // One check covers both writes, so the pending flag and its table id are set together or not
    // at all.
    if (!State()) return;
    State()->rejoinroompending = true;
    State()->rejoinroomtable_id = tableId;
}
bool LiveSocketLinks::IsInternetAvailable() {
    // Without WebServices the answer is false, the same as being offline.
    return WebServices::instance && WebServices::instance->IsInternetAvailable();
}

bool LiveSocketLinks::MatchAlive() { return Match() != nullptr; }
void LiveSocketLinks::OnPlayerDataFound(const std::string& data) {
    // Events are not buffered: one that arrives before the match exists is discarded. MatchAlive
    // lets the client check beforehand.
    if (Match()) Match()->OnPlayerDataFound(data);
}
void LiveSocketLinks::OnMatchStartCountDownFound(const std::string& data) {
    if (Match()) Match()->OnMatchStartCountDownFound(data);
}
void LiveSocketLinks::OnPlayerTurnCountDownFound(const std::string& data) {
    if (Match()) Match()->OnPlayerTurnCountDownFound(data);
}
void LiveSocketLinks::OnDiceResultFound(const std::string& data) {
    if (Match()) Match()->OnDiceResultFound(data);
}
void LiveSocketLinks::OnTokenMoveEventFound(const std::string& data) {
    if (Match()) Match()->OnTokenMoveEventFound(data);
}
void LiveSocketLinks::OnMessageFound(const std::string& data) {
    if (Match()) Match()->OnMessageFound(data);
}
void LiveSocketLinks::OnBotFound(const std::string& data) {
    if (Match()) Match()->OnBotFound(data);
}
void LiveSocketLinks::ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                                         const std::string& title, const std::string& desc) {
    if (Match()) Match()->ShowMessageAndChat(senderId, receiverId, title, desc);
}
void LiveSocketLinks::SetRoundClock(const std::string& text) {
    // The clock text is a separate reference that may be empty even while the match is alive, so
    // both are tested.
    if (Match() && Match()->room_is_timer) Match()->room_is_timer->SetText(text);
}
void LiveSocketLinks::LoadLudoMenu() {
    if (Match()) Match()->LoadMainMenu(MainMenuScreens::LudoMenu);
}

void LiveSocketLinks::ShowLoadingScreen() {
    if (Screens()) Screens()->ShowScreen(InGameScreens::LoadingScreen);
}
void LiveSocketLinks::CloseLoadingScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::LoadingScreen);
}
void LiveSocketLinks::CloseSocketMessageScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::SocketMessage);
}
void LiveSocketLinks::ShowMessage(const std::string& text, std::function<void()> onOk,
                                  const std::string& okText) {
    // When no match UI is alive the text is dropped along with onOk, with no detour through the
    // menu.
    if (Screens()) Screens()->ShowMessage(text, std::move(onOk), okText);
}
void LiveSocketLinks::ShowMessage(const std::string& text, std::function<void()> onYes,
                                  std::function<void()> onNo, const std::string& yesText,
                                  const std::string& noText) {
    if (Screens()) Screens()->ShowMessage(text, std::move(onYes), std::move(onNo), yesText, noText);
}

void LiveSocketLinks::ShowPendingScreen() {
    if (Screens()) Screens()->ShowScreen(InGameScreens::pending);
}
void LiveSocketLinks::ClosePendingScreen() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::pending);
}
void LiveSocketLinks::ShowJoinRequest(const std::string& text, std::function<void()> onAccept) {
    // In a match the request appears on the match UI, otherwise it goes to the menu links. Only
    // one branch runs, so onAccept is moved once. The null second callback means that choosing
    // "Reject" runs no code supplied here.
    if (Screens())
        Screens()->Show_JoinRequest_Message(text, std::move(onAccept), nullptr, "Accept", "Reject");
    else ManagerLinks::Current().MenuShowMessage(text, std::move(onAccept), nullptr, "Accept", "Reject");
}

void LiveSocketLinks::OnRoomDataFound(const std::string& data) {
    if (PlayWithFriendsModeManager::instance) PlayWithFriendsModeManager::instance->OnRoomDataFound(data);
}
void LiveSocketLinks::RequestRoomDetails(const std::string& tableId) {
    // A live friends room makes the request itself; otherwise the client is asked directly. With
    // neither alive, nothing is sent.
    if (PlayWithFriendsModeManager::instance)
        PlayWithFriendsModeManager::instance->RequestRoomDetails(tableId);
    else if (SocketController::instance) SocketController::instance->GetRoomDetails(tableId);
}
