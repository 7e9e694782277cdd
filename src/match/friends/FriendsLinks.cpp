/*
 * Forwards the calls of the friends screens to the live application state, REST client, table
 * manager and match client. The target is looked up through its static `instance` on each call, so
 * nothing here keeps a pointer that could go stale. When the target is null a getter answers a
 * neutral value and an action is skipped without telling the caller.
 */
#include "match/friends/FriendsLinks.h"

#include "core/net/WebServices.h"
#include "core/share/Invitations.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"

// The bodies reach their targets through their `instance`; a target that is not alive answers nothing.

namespace {
GlobalGameManager* State() { return GlobalGameManager::instance; }
SocketController* Client() { return SocketController::instance; }
}  // namespace

MatchDetails& FriendsLinks::GetMatchDetails() {
    // One static serves all calls, so a value written through the returned reference without
    // application state is still there on the next call.
    static MatchDetails unstored;  // a screen with no application state keeps the defaults
    return State() ? State()->GetMatchDetails() : unstored;
}
std::string FriendsLinks::OwnCoins() { return State() ? State()->GetPlayerPersonalDetails().coins : ""; }
std::string FriendsLinks::OwnUserId() { return State() ? State()->GetPlayerPersonalDetails().userId : ""; }
std::string FriendsLinks::OwnUserName() {
    return State() ? State()->GetPlayerPersonalDetails().userName : "";
}
double FriendsLinks::CommisionFriend() { return State() ? State()->commisionFriend : 0; }
void FriendsLinks::SetCommisionFriend(double fraction) {
    if (State()) State()->commisionFriend = fraction;
}
void FriendsLinks::SetRoomCode(const std::string& roomCode) {
    if (State()) State()->roomCode = roomCode;
}
bool FriendsLinks::IsOpenRoomsListRequested() { return State() && State()->Request_show_window; }

void FriendsLinks::RequestRoomList(ServerResponseCallback callback) {
    // Without a REST client the callback is dropped, not called with an error, so a caller must
    // not count on hearing back.
    if (WebServices::instance)
        WebServices::instance->SendRequest(RequestType::GetRoomDetails, "{}", true, true,
                                           std::move(callback));
}

void FriendsLinks::WaitAndLeaveTable(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->WaitAndLeaveTable(screen);
}

bool FriendsLinks::MatchClientWaitingForOpponent() {
    // A missing client reads as not connected, which keeps the room creator's connection loop
    // checking until it gives up.
    return Client() && Client()->socketState == SocketState::WaitingForOpponent;
}
void FriendsLinks::MatchClientReConnect() {
    if (Client()) Client()->ReConnect();
}
void FriendsLinks::SendCreateRoomRequest() {
    if (Client()) Client()->SendCreateRoomRequest();
}
void FriendsLinks::SendPrivateRoomJoiningRequst(const std::string& tableId) {
    if (Client()) Client()->SendPrivateRoomJoiningRequst(tableId);
}
void FriendsLinks::GetRoomDetails(const std::string& roomId) {
    if (Client()) Client()->GetRoomDetails(roomId);
}
void FriendsLinks::SetTableId(const std::string& tableId) {
    if (Client()) Client()->SetTableId(tableId);
}
std::string FriendsLinks::MatchClientSocketId() { return Client() ? Client()->socket_id : ""; }
std::vector<pending_private_room_data> FriendsLinks::PendingRooms() {
    // The list is returned by value, so a caller can sort or filter it without touching the
    // client's own.
    return Client() ? Client()->pendingprivatematchplayers : std::vector<pending_private_room_data>{};
}
void FriendsLinks::SendJoinRequest(const sendjoinRequest_data& request) {
    if (Client()) Client()->Send_joinRequiest_to_join(request);
}

void FriendsLinks::ShareRoomCode(const std::string& roomCode) {
    // The state is needed here for its App(), which the share call takes.
    if (State()) Invitations::ShareRoomCode(State()->App(), roomCode);
}
