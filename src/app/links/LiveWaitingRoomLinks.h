#pragma once

#include "match/waiting/WaitingRoomLinks.h"

// The live bodies of WaitingRoomLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveWaitingRoomLinks : public WaitingRoomLinks {
public:
    MatchDetails GetMatchDetails() override;
    std::string OwnUserId() override;
    std::string OwnUserName() override;
    engine::SpriteRef OwnPicture() override;
    std::string RoomCode() override;
    int OnlinePlayers(bool privateTables) override;
    void SetJoinRequestFromSearch() override;
    void WaitAndLeaveTable(MainMenuScreens screen) override;
    void StopbgSound() override;
    bool MatchClientGameRunning() override;
    void MatchClientGetPendingMatchesFromPlayWithFriend() override;
    void ShareRoomCode(const std::string& roomCode) override;
    void DownLoadIMage(const std::shared_ptr<PlayerDetails>& player,
                       engine::Ref<engine::Image> image) override;
};
