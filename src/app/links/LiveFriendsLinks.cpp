/*
 * Connects the friends' rooms code to the application state, the web services, the InGameManager,
 * the match client and the native layer. Each call looks its target up afresh. Requests to an
 * absent target are dropped without notice, while queries return empty text, zero, false or an
 * empty list.
 */
#include "app/links/LiveFriendsLinks.h"

#include "core/native/NativeFunctionalityIntegration.h"
#include "core/net/WebServices.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"

// The bodies reach their targets through their `instance`; a target that is not alive answers nothing.

namespace {
GlobalGameManager* State() { return GlobalGameManager::instance; }
SocketController* Client() { return SocketController::instance; }
}  // namespace

// The fallback is the base class's own body. Naming the class makes the call non-virtual; a plain
// call would come back here and recurse without end.
MatchDetails& LiveFriendsLinks::GetMatchDetails() {
    return State() ? State()->GetMatchDetails() : FriendsLinks::GetMatchDetails();
}
// Coins are text, so with no state the caller gets an empty string and not "0"; check for that
// before converting.
std::string LiveFriendsLinks::OwnCoins() { return State() ? State()->GetPlayerPersonalDetails().coins : ""; }
std::string LiveFriendsLinks::OwnUserId() {
    return State() ? State()->GetPlayerPersonalDetails().userId : "";
}
std::string LiveFriendsLinks::OwnUserName() {
    return State() ? State()->GetPlayerPersonalDetails().userName : "";
}
// Zero can mean either no commission or no application state.
double LiveFriendsLinks::CommisionFriend() { return State() ? State()->commisionFriend : 0; }
void LiveFriendsLinks::SetCommisionFriend(double fraction) {
    if (State()) State()->commisionFriend = fraction;
}
void LiveFriendsLinks::SetRoomCode(const std::string& roomCode) {
    if (State()) State()->roomCode = roomCode;
}
bool LiveFriendsLinks::IsOpenRoomsListRequested() { return State() && State()->Request_show_window; }

// If WebServices is not alive the callback is discarded uncalled, so a caller must not rely on an
// answer arriving.
void LiveFriendsLinks::RequestRoomList(ServerResponseCallback callback) {
    if (WebServices::instance)
        WebServices::instance->SendRequest(RequestType::GetRoomDetails, "{}", true, true,
                                           std::move(callback));
}

void LiveFriendsLinks::WaitAndLeaveTable(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->WaitAndLeaveTable(screen);
}

// False covers both a client in another state and no client at all.
bool LiveFriendsLinks::MatchClientWaitingForOpponent() {
    return Client() && Client()->socketState == SocketState::WaitingForOpponent;
}
void LiveFriendsLinks::MatchClientReConnect() {
    if (Client()) Client()->ReConnect();
}
void LiveFriendsLinks::SendCreateRoomRequest() {
    if (Client()) Client()->SendCreateRoomRequest();
}
void LiveFriendsLinks::SendPrivateRoomJoiningRequst(const std::string& tableId) {
    if (Client()) Client()->SendPrivateRoomJoiningRequst(tableId);
}
void LiveFriendsLinks::GetRoomDetails(const std::string& roomId) {
    if (Client()) Client()->GetRoomDetails(roomId);
}
void LiveFriendsLinks::SetTableId(const std::string& tableId) {
    if (Client()) Client()->SetTableId(tableId);
}
std::string LiveFriendsLinks::MatchClientSocketId() { return Client() ? Client()->socket_id : ""; }
// Returns a copy, so the caller can iterate it while the client's list changes, and edits to it do
// not reach the client.
std::vector<pending_private_room_data> LiveFriendsLinks::PendingRooms() {
    return Client() ? Client()->pendingprivatematchplayers : std::vector<pending_private_room_data>{};
}
void LiveFriendsLinks::SendJoinRequest(const sendjoinRequest_data& request) {
    if (Client()) Client()->Send_joinRequiest_to_join(request);
}

// The native object is found through the state's application, so sharing needs both. A null from
// either step skips the call.
void LiveFriendsLinks::ShareRoomCode(const std::string& roomCode) {
    if (auto* native = State() ? NativeFunctionalityIntegration::SharedInstance(State()->App()) : nullptr)
        native->ShareRoomCode(roomCode);
}
