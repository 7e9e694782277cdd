#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "core/net/ServerResponseCallback.h"
#include "core/records/PlayerPersonalDetails.h"
#include "match/net/SocketState.h"

// The calls the online sync of the match controller makes into the match client, the waiting room, the
// in-game screens, the application state and the REST client. The bodies here are the fallback, as if no
// target were alive: they do nothing and answer the target's defaults. The live bodies are the composition
// root's subclass, installed at start; tests put a stand-in in place with Scoped.
class MatchSyncLinks : public LinkSlot<MatchSyncLinks> {
public:
    virtual ~MatchSyncLinks() = default;

    // SocketController
    virtual SocketState MatchClientState() { return SocketState::NULL_; }  // NULL_ without a match client
    virtual void MatchClientSetTableId(const std::string& /*tableId*/) {}
    virtual void MatchClientLeaveTable() {}

    // SearchingScreenManager
    virtual bool WaitingRoomAlive() { return false; }
    virtual void WaitingRoomShowPlayers(const std::string& /*playerList*/) {}  // the event's argument list
    virtual void WaitingRoomShowMessage(const std::string& /*message*/) {}
    virtual void WaitingRoomShowRemainingTime(const std::string& /*seconds*/) {}

    // InGameUiManager
    virtual void CloseSearchingScreen() {}
    virtual void ShowMessage(const std::string& /*message*/, std::function<void()> /*onOk*/,
                             const std::string& /*okText*/) {}

    // GlobalGameManager
    virtual void SetPlayerPersonalDetails(const PlayerPersonalDetails& /*player*/) {}

    // WebServices
    virtual void SendLogin(const std::string& /*body*/, ServerResponseCallback /*onReply*/) {}
};
