#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/MatchDetails.h"

// The calls the match client makes into the application state, the match controller, the in-game
// screens and the private-room screens. A call whose target is not alive does nothing. The bodies in
// SocketLinks.cpp reach each target through its `instance`; tests put a stand-in in place with Scoped.
// One object for the run (or for the life of a Scoped).
class SocketLinks : public LinkSlot<SocketLinks> {
public:
    virtual ~SocketLinks() = default;

    // GlobalGameManager and WebServices
    virtual MatchDetails& GetMatchDetails();
    virtual void StoreMatchDetails();  // SetMatchDetails with the record as it is
    virtual std::string OwnUserId();
    virtual bool IsPreviousMatchTableFound();
    virtual bool IsOpenRoomsListRequested();  // Request_show_window
    virtual void ClearOpenRoomsListRequest();
    virtual bool IsFourPlayerChoice();             // noplayer
    virtual void SetPlayWithFriendNotification();  // playwithfrindnotification = true
    virtual bool IsPlayWithFriendNotification();
    virtual void ClearPlayWithFriendNotification();
    virtual std::string OwnUserName();
    virtual bool IsJoinRequestFromSearch();  // joinrequiestfromsearch
    // rejoinroompending = true, rejoinroomtable_id = tableId
    virtual void SetRejoinRoomPending(const std::string& tableId);
    virtual bool IsInternetAvailable();

    // InGameManager (the online handlers get the event's argument list as JSON text)
    virtual bool MatchAlive();
    virtual void OnPlayerDataFound(const std::string& data);
    virtual void OnMatchStartCountDownFound(const std::string& data);
    virtual void OnPlayerTurnCountDownFound(const std::string& data);
    virtual void OnDiceResultFound(const std::string& data);
    virtual void OnTokenMoveEventFound(const std::string& data);
    virtual void OnMessageFound(const std::string& data);
    virtual void OnBotFound(const std::string& data);
    virtual void ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                                    const std::string& title, const std::string& desc);
    virtual void SetRoundClock(const std::string& text);  // room_is_timer
    virtual void LoadLudoMenu();                          // LoadMainMenu(LudoMenu)

    // InGameUiManager
    virtual void ShowLoadingScreen();
    virtual void CloseLoadingScreen();
    virtual void CloseSocketMessageScreen();
    virtual void ShowMessage(const std::string& text, std::function<void()> onOk, const std::string& okText);
    virtual void ShowMessage(const std::string& text, std::function<void()> onYes, std::function<void()> onNo,
                             const std::string& yesText, const std::string& noText);

    // The open-rooms list and the join-request pop-up: in-game while the template lives, else the
    // menu's two-button pop-up. "Reject" only closes it.
    virtual void ShowPendingScreen();
    virtual void ClosePendingScreen();
    virtual void ShowJoinRequest(const std::string& text, std::function<void()> onAccept);

    // PlayWithFriendsModeManager (the event's argument list as JSON text)
    virtual void OnRoomDataFound(const std::string& data);
    virtual void RequestRoomDetails(const std::string& tableId);
};
