#pragma once

#include "match/sync/MatchSyncLinks.h"

// The live bodies of MatchSyncLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveMatchSyncLinks : public MatchSyncLinks {
public:
    SocketState MatchClientState() override;
    void MatchClientSetTableId(const std::string& tableId) override;
    void MatchClientLeaveTable() override;
    bool WaitingRoomAlive() override;
    void WaitingRoomShowPlayers(const std::string& playerList) override;
    void WaitingRoomShowMessage(const std::string& message) override;
    void WaitingRoomShowRemainingTime(const std::string& seconds) override;
    void CloseSearchingScreen() override;
    void ShowMessage(const std::string& message, std::function<void()> onOk,
                     const std::string& okText) override;
    void SetPlayerPersonalDetails(const PlayerPersonalDetails& player) override;
    void SendLogin(const std::string& body, ServerResponseCallback onReply) override;
};
