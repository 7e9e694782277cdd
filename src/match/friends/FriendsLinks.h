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
// client, the match controller, the match client and the phone's share sheet. The bodies here are the
// fallback, as if no target were alive: they do nothing and answer the target's defaults. The live
// bodies are the composition root's subclass, installed at start; tests put a stand-in in place with
// Scoped.
class FriendsLinks : public LinkSlot<FriendsLinks> {
public:
    virtual ~FriendsLinks() = default;

    // GlobalGameManager
    virtual MatchDetails& GetMatchDetails() {
        static MatchDetails unstored;  // no application state: the defaults
        return unstored;
    }
    virtual std::string OwnCoins() { return {}; }  // PlayerPersonalDetails.coins
    virtual std::string OwnUserId() { return {}; }
    virtual std::string OwnUserName() { return {}; }
    virtual double CommisionFriend() { return 0; }
    virtual void SetCommisionFriend(double /*fraction*/) {}
    virtual void SetRoomCode(const std::string& /*roomCode*/) {}  // GlobalGameManager.roomCode
    virtual bool IsOpenRoomsListRequested() { return false; }     // Request_show_window

    // WebServices: "/getRoomDetails" with "{}", errors shown, retried.
    virtual void RequestRoomList(ServerResponseCallback /*callback*/) {}

    // InGameManager: the leaving task towards a menu screen.
    virtual void WaitAndLeaveTable(MainMenuScreens /*screen*/) {}

    // SocketController
    virtual bool MatchClientWaitingForOpponent() { return false; }  // socketState == WaitingForOpponent
    virtual void MatchClientReConnect() {}
    virtual void SendCreateRoomRequest() {}
    virtual void SendPrivateRoomJoiningRequst(const std::string& /*tableId*/) {}
    virtual void GetRoomDetails(const std::string& /*roomId*/) {}
    virtual void SetTableId(const std::string& /*tableId*/) {}
    virtual std::string MatchClientSocketId() { return {}; }  // socket_id
    virtual std::vector<pending_private_room_data> PendingRooms() {
        return {};
    }  // pendingprivatematchplayers
    virtual void SendJoinRequest(const sendjoinRequest_data& /*request*/) {}

    // NativeFunctionalityIntegration
    virtual void ShareRoomCode(const std::string& /*roomCode*/) {}
};
