/*
 * Declares the socket client's view of the rest of the game: shared match details, one-shot flags,
 * event delivery and on-screen messages. The client calls these methods as events arrive, and each
 * call finds its target at that moment. No data member is declared, so flags and details persist
 * in the application state rather than in this object.
 */
#pragma once

#include "match/net/SocketLinks.h"

// The live bodies of SocketLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveSocketLinks : public SocketLinks {
public:
    // The one accessor that returns a reference: changes through it are visible to later callers.
    MatchDetails& GetMatchDetails() override;
    // Meant to follow edits made through GetMatchDetails, since it takes no argument and stores
    // what that state currently holds.
    void StoreMatchDetails() override;
    std::string OwnUserId() override;
    bool IsPreviousMatchTableFound() override;
    // Reading leaves the flag set; ClearOpenRoomsListRequest must follow once the request has been
    // handled.
    bool IsOpenRoomsListRequested() override;
    void ClearOpenRoomsListRequest() override;
    bool IsFourPlayerChoice() override;
    void SetPlayWithFriendNotification() override;
    bool IsPlayWithFriendNotification() override;
    void ClearPlayWithFriendNotification() override;
    std::string OwnUserName() override;
    bool IsJoinRequestFromSearch() override;
    void SetRejoinRoomPending(const std::string& tableId) override;
    bool IsInternetAvailable() override;
    bool MatchAlive() override;
    void OnPlayerDataFound(const std::string& data) override;
    void OnMatchStartCountDownFound(const std::string& data) override;
    void OnPlayerTurnCountDownFound(const std::string& data) override;
    void OnDiceResultFound(const std::string& data) override;
    void OnTokenMoveEventFound(const std::string& data) override;
    void OnMessageFound(const std::string& data) override;
    void OnBotFound(const std::string& data) override;
    void ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                            const std::string& title, const std::string& desc) override;
    void SetRoundClock(const std::string& text) override;
    void LoadLudoMenu() override;
    void ShowLoadingScreen() override;
    void CloseLoadingScreen() override;
    void CloseSocketMessageScreen() override;
    // The two overloads differ in their callbacks: this one offers a single confirmation, the next
    // a yes and a no choice.
    void ShowMessage(const std::string& text, std::function<void()> onOk, const std::string& okText) override;
    void ShowMessage(const std::string& text, std::function<void()> onYes, std::function<void()> onNo,
                     const std::string& yesText, const std::string& noText) override;
    void ShowPendingScreen() override;
    void ClosePendingScreen() override;
    // Takes no reject callback, so the client is not told of a refusal.
    void ShowJoinRequest(const std::string& text, std::function<void()> onAccept) override;
    void OnRoomDataFound(const std::string& data) override;
    void RequestRoomDetails(const std::string& tableId) override;
};
