#pragma once

#include <string>
#include <vector>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "engine/render/SpriteRef.h"

// The calls the board makes into the application state, the in-game screen manager and the online
// match client. A call whose target is not alive does nothing and answers the target's defaults. The
// bodies in BoardLinks.cpp reach each target through its `instance`; tests put a stand-in in place
// with Scoped. One object for the run (or for the life of a Scoped).
class BoardLinks : public LinkSlot<BoardLinks> {
public:
    virtual ~BoardLinks() = default;

    // GlobalGameManager
    // The record the match works on, as the application state holds it; SetMatchDetails stores it.
    virtual MatchDetails& GetMatchDetails();
    virtual void SetMatchDetails(const MatchDetails& matchDetails);
    virtual PlayerPersonalDetails GetPlayerPersonalDetails();
    virtual engine::SpriteRef OwnPicture();          // userProfileSprite
    virtual bool IsTimerGame();                      // istimer_game
    virtual std::vector<std::string> PlayersName();  // names entered in the pass-and-play set-up
    virtual void SetIsLoadingFirstTime(bool isLoadingFirstTime);
    virtual void SetTokenMoving(bool tokenmoving);

    // InGameUiManager
    virtual bool InGameCanClickOnToken();
    virtual void InGameWaitAndDestroyGameHidePanel(float waitingTime);
    virtual void InGameToggleLeaveRoomButton(bool isShow);
    virtual void InGameToggleDiceGlowEffect(bool isShow);
    virtual engine::SpriteRef InGameLifeSprite(bool filled);  // filledLifeSprite / emptyLifeSprite

    // SocketController, online modes only
    virtual bool MatchClientAlive();
    virtual void MatchClientSetGameRunning();  // socketState = Game_Running
    virtual void MatchClientSendDiceRequest(int face);
    virtual void MatchClientSendTokenMoveEvent(int tokenId);
    // InGameManager.FetchUserData of the online sync: the in-match balance refresh.
    virtual void FetchUserData();
};
