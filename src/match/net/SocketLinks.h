#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"

// The calls the match client makes into the application state, the match controller, the in-game screens and
// the private-room screens. The bodies here are the fallback, as if no target were alive: they do nothing
// and answer the target's defaults. The live bodies are the composition root's subclass, installed at start;
// tests put a stand-in in place with Scoped.
class SocketLinks : public LinkSlot<SocketLinks> {
public:
    virtual ~SocketLinks() = default;

    // GlobalGameManager and WebServices
    virtual MatchDetails& GetMatchDetails() {
        static MatchDetails unstored;  // no application state: the defaults
        return unstored;
    }
    virtual void StoreMatchDetails() {}  // SetMatchDetails with the record as it is
    virtual std::string OwnUserId() { return {}; }
    virtual bool IsPreviousMatchTableFound() { return false; }
    virtual bool IsOpenRoomsListRequested() { return false; }  // Request_show_window
    virtual void ClearOpenRoomsListRequest() {}
    virtual bool IsFourPlayerChoice() { return false; }  // noplayer
    virtual void SetPlayWithFriendNotification() {}      // playwithfrindnotification = true
    virtual bool IsPlayWithFriendNotification() { return false; }
    virtual void ClearPlayWithFriendNotification() {}
    virtual std::string OwnUserName() { return {}; }
    virtual bool IsJoinRequestFromSearch() { return false; }  // joinrequiestfromsearch
    // rejoinroompending = true, rejoinroomtable_id = tableId
    virtual void SetRejoinRoomPending(const std::string& /*tableId*/) {}
    virtual bool IsInternetAvailable() { return false; }

    // InGameManager (the online handlers get the event's argument list as JSON text)
    virtual bool MatchAlive() { return false; }
    virtual void OnPlayerDataFound(const std::string& /*data*/) {}
    virtual void OnMatchStartCountDownFound(const std::string& /*data*/) {}
    virtual void OnPlayerTurnCountDownFound(const std::string& /*data*/) {}
    virtual void OnDiceResultFound(const std::string& /*data*/) {}
    virtual void OnTokenMoveEventFound(const std::string& /*data*/) {}
    virtual void OnMessageFound(const std::string& /*data*/) {}
    virtual void OnBotFound(const std::string& /*data*/) {}
    virtual void ShowMessageAndChat(const std::string& /*senderId*/, const std::string& /*receiverId*/,
                                    const std::string& /*title*/, const std::string& /*desc*/) {}
    virtual void SetRoundClock(const std::string& /*text*/) {}  // room_is_timer
    virtual void LoadLudoMenu() {}                              // LoadMainMenu(LudoMenu)

    // InGameUiManager
    virtual void ShowLoadingScreen() {}
    virtual void CloseLoadingScreen() {}
    virtual void CloseSocketMessageScreen() {}
    virtual void ShowMessage(const std::string& /*text*/, std::function<void()> /*onOk*/,
                             const std::string& /*okText*/) {}
    virtual void ShowMessage(const std::string& /*text*/, std::function<void()> /*onYes*/,
                             std::function<void()> /*onNo*/, const std::string& /*yesText*/,
                             const std::string& /*noText*/) {}

    // The open-rooms list and the join-request pop-up: in-game while the template lives, else the
    // menu's two-button pop-up. "Reject" only closes it.
    virtual void ShowPendingScreen() {}
    virtual void ClosePendingScreen() {}
    virtual void ShowJoinRequest(const std::string& /*text*/, std::function<void()> /*onAccept*/) {}

    // PlayWithFriendsModeManager (the event's argument list as JSON text)
    virtual void OnRoomDataFound(const std::string& /*data*/) {}
    virtual void RequestRoomDetails(const std::string& /*tableId*/) {}
};
