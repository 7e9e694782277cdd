#pragma once

#include "match/board/BoardLinks.h"

// The live bodies of BoardLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveBoardLinks : public BoardLinks {
public:
    MatchDetails& GetMatchDetails() override;
    void SetMatchDetails(const MatchDetails& matchDetails) override;
    PlayerPersonalDetails GetPlayerPersonalDetails() override;
    engine::SpriteRef OwnPicture() override;
    bool IsTimerGame() override;
    std::vector<std::string> PlayersName() override;
    void SetIsLoadingFirstTime(bool isLoadingFirstTime) override;
    bool InGameCanClickOnToken() override;
    void InGameWaitAndDestroyGameHidePanel(float waitingTime) override;
    void InGameToggleLeaveRoomButton(bool isShow) override;
    void InGameToggleDiceGlowEffect(bool isShow) override;
    engine::SpriteRef InGameLifeSprite(bool filled) override;
    bool MatchClientAlive() override;
    void MatchClientSetGameRunning() override;
    void MatchClientSendDiceRequest(int face) override;
    void MatchClientSendTokenMoveEvent(int tokenId) override;
    void FetchUserData() override;
};
