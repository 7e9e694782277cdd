#pragma once

#include <string>
#include <vector>

#include "core/LinkSlot.h"
#include "core/net/ServerResponseCallback.h"
#include "core/records/MatchDetails.h"
#include "core/ui/MainMenuScreens.h"
#include "match/friends/pending_private_room_data.h"
#include "match/friends/sendjoinRequest_data.h"

// The calls the private-room screen and the open-rooms list make into the application state, the REST
// client, the match controller, the match client and the phone's share sheet. A call whose target is
// not alive does nothing and answers the target's defaults. The bodies in FriendsLinks.cpp reach each
// target through its `instance`; tests put a stand-in in place with Scoped. One object for the run (or
// for the life of a Scoped).
class FriendsLinks : public LinkSlot<FriendsLinks> {
public:
    virtual ~FriendsLinks() = default;

    // GlobalGameManager
    virtual MatchDetails& GetMatchDetails();
    virtual std::string OwnCoins();  // PlayerPersonalDetails.coins
    virtual std::string OwnUserId();
    virtual std::string OwnUserName();
    virtual double CommisionFriend();
    virtual void SetCommisionFriend(double fraction);
    virtual void SetRoomCode(const std::string& roomCode);  // GlobalGameManager.roomCode
    virtual bool IsOpenRoomsListRequested();                // Request_show_window

    // WebServices: "/getRoomDetails" with "{}", errors shown, retried.
    virtual void RequestRoomList(ServerResponseCallback callback);

    // InGameManager: the leaving task towards a menu screen.
    virtual void WaitAndLeaveTable(MainMenuScreens screen);

    // SocketController
    virtual bool MatchClientWaitingForOpponent();  // socketState == WaitingForOpponent
    virtual void MatchClientReConnect();
    virtual void SendCreateRoomRequest();
    virtual void SendPrivateRoomJoiningRequst(const std::string& tableId);
    virtual void GetRoomDetails(const std::string& roomId);
    virtual void SetTableId(const std::string& tableId);
    virtual std::string MatchClientSocketId();                      // socket_id
    virtual std::vector<pending_private_room_data> PendingRooms();  // pendingprivatematchplayers
    virtual void SendJoinRequest(const sendjoinRequest_data& request);

    // NativeFunctionalityIntegration
    virtual void ShareRoomCode(const std::string& roomCode);
};
