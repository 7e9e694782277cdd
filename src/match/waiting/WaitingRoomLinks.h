#pragma once

#include <memory>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"
#include "core/records/PlayerDetails.h"
#include "core/ui/MainMenuScreens.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

// The calls the waiting room makes into the application state, the match controller, the match client, the
// sound manager and the phone bridge. The bodies here are the fallback, as if no target were alive: they do
// nothing and answer the target's defaults. The live bodies are the composition root's subclass, installed
// at start; tests put a stand-in in place with Scoped.
class WaitingRoomLinks : public LinkSlot<WaitingRoomLinks> {
public:
    virtual ~WaitingRoomLinks() = default;

    // GlobalGameManager
    virtual MatchDetails GetMatchDetails() { return {}; }
    virtual std::string OwnUserId() { return {}; }
    virtual std::string OwnUserName() { return {}; }
    virtual engine::SpriteRef OwnPicture() { return {}; }  // userProfileSprite
    virtual std::string RoomCode() { return {}; }
    // The counts the resume probe last heard: PRIVATE_TABLE_ONLINE_PLAYERS or ONLINE_PLAYERS.
    virtual int OnlinePlayers(bool /*privateTables*/) { return 1; }
    virtual void SetJoinRequestFromSearch() {}  // joinrequiestfromsearch = true

    // InGameManager: the leaving task towards a menu screen.
    virtual void WaitAndLeaveTable(MainMenuScreens /*screen*/) {}
    // SoundManager: the background music stops.
    virtual void StopbgSound() {}

    // SocketController
    virtual bool MatchClientGameRunning() { return false; }  // socketState == Game_Running
    virtual void MatchClientGetPendingMatchesFromPlayWithFriend() {}
    // NativeFunctionalityIntegration
    virtual void ShareRoomCode(const std::string& /*roomCode*/) {}
    // PlayerDetails.DownLoadIMage: the picture becomes the player's and shows in `image`. The download
    // may outlive the entry, so only a weak hold on `player` may wait for it.
    virtual void DownLoadIMage(const std::shared_ptr<PlayerDetails>& /*player*/,
                               engine::Ref<engine::Image> /*image*/) {}
};
