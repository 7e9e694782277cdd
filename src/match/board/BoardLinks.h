#pragma once

#include <string>
#include <vector>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"
#include "core/records/PlayerPersonalDetails.h"
#include "engine/render/SpriteRef.h"

// The calls the board makes into the application state, the in-game screen manager and the online match
// client. The bodies here are the fallback, as if no target were alive: they do nothing and answer the
// target's defaults. The live bodies are the composition root's subclass, installed at start; tests put a
// stand-in in place with Scoped.
class BoardLinks : public LinkSlot<BoardLinks> {
public:
    virtual ~BoardLinks() = default;

    // GlobalGameManager
    // The record the match works on, as the application state holds it; SetMatchDetails stores it.
    virtual MatchDetails& GetMatchDetails() {
        static MatchDetails unstored;  // no application state: the defaults
        return unstored;
    }
    virtual void SetMatchDetails(const MatchDetails& /*matchDetails*/) {}
    virtual PlayerPersonalDetails GetPlayerPersonalDetails() { return {}; }
    virtual engine::SpriteRef OwnPicture() { return {}; }  // userProfileSprite
    virtual bool IsTimerGame() { return false; }           // istimer_game
    // The names entered in the pass-and-play set-up.
    virtual std::vector<std::string> PlayersName() { return {}; }
    virtual void SetIsLoadingFirstTime(bool /*isLoadingFirstTime*/) {}
    // GlobalGameManager.tokenmoving: no live body until the online sync adds the flag it reads.
    virtual void SetTokenMoving(bool /*tokenmoving*/) {}

    // InGameUiManager
    virtual bool InGameCanClickOnToken() { return false; }
    virtual void InGameWaitAndDestroyGameHidePanel(float /*waitingTime*/) {}
    virtual void InGameToggleLeaveRoomButton(bool /*isShow*/) {}
    virtual void InGameToggleDiceGlowEffect(bool /*isShow*/) {}
    virtual engine::SpriteRef InGameLifeSprite(bool /*filled*/) {
        return {};
    }  // filledLifeSprite / emptyLifeSprite

    // SocketController, online modes only
    virtual bool MatchClientAlive() { return false; }
    virtual void MatchClientSetGameRunning() {}  // socketState = Game_Running
    virtual void MatchClientSendDiceRequest(int /*face*/) {}
    virtual void MatchClientSendTokenMoveEvent(int /*tokenId*/) {}
    // InGameManager.FetchUserData of the online sync: the in-match balance refresh.
    virtual void FetchUserData() {}
};
