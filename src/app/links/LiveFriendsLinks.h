#pragma once

#include "match/friends/FriendsLinks.h"

// The live bodies of FriendsLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveFriendsLinks : public FriendsLinks {
public:
    MatchDetails& GetMatchDetails() override;
    std::string OwnCoins() override;
    std::string OwnUserId() override;
    std::string OwnUserName() override;
    double CommisionFriend() override;
    void SetCommisionFriend(double fraction) override;
    void SetRoomCode(const std::string& roomCode) override;
    bool IsOpenRoomsListRequested() override;
    void RequestRoomList(ServerResponseCallback callback) override;
    void WaitAndLeaveTable(MainMenuScreens screen) override;
    bool MatchClientWaitingForOpponent() override;
    void MatchClientReConnect() override;
    void SendCreateRoomRequest() override;
    void SendPrivateRoomJoiningRequst(const std::string& tableId) override;
    void GetRoomDetails(const std::string& roomId) override;
    void SetTableId(const std::string& tableId) override;
    std::string MatchClientSocketId() override;
    std::vector<pending_private_room_data> PendingRooms() override;
    void SendJoinRequest(const sendjoinRequest_data& request) override;
    void ShareRoomCode(const std::string& roomCode) override;
};
