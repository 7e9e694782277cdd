/*
 * Replaces the surroundings of the match client with plain fields and a log, so a test can set the
 * answers and read back what was called. Getters return the fields or fixed values, while most
 * notifications go through Record. Messages and join requests are kept as pop-ups instead, with
 * their callbacks stored until a test runs them. The methods that clear a request change its flag
 * and leave no entry in the log.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/net/SocketLinks.h"

// Stands in for the application state, the match controller and the screens: answers from its fields
// and records every call as "Name:argument".
struct FakeSocketLinks : SocketLinks {
    // The button labels are appended to the text in brackets, so one comparison covers the message
    // and its buttons. A callback is empty where the pop-up was given none, and must not be called
    // then.
    struct PopUp {
        std::string text;
        std::function<void()> yes, no;
    };

    MatchDetails match;
    std::string userId = "u1";
    bool previousTable = false;
    bool openRoomsRequested = false;
    bool friendNotification = false;
    bool joinRequestFromSearch = false;
    bool online = true;
    std::vector<std::string> calls;
    std::vector<double> callTimes;  // application time of each call, when `now` is set
    // Set this before the first recorded call if the times are to line up with the calls by index;
    // a call made while it is empty adds no time.
    std::function<double()> now;
    std::vector<PopUp> popUps;

    void Record(std::string call) {
        calls.push_back(std::move(call));
        if (now) callTimes.push_back(now());
    }

    // Returns the field itself, so a change made through the reference is seen by the test, and a
    // change made by the test is seen by later callers.
    MatchDetails& GetMatchDetails() override { return match; }
    void StoreMatchDetails() override { Record("StoreMatchDetails"); }
    std::string OwnUserId() override { return userId; }
    bool IsPreviousMatchTableFound() override { return previousTable; }
    bool IsOpenRoomsListRequested() override { return openRoomsRequested; }
    // A test checks this by reading the flag, since nothing is recorded.
    void ClearOpenRoomsListRequest() override { openRoomsRequested = false; }
    bool IsInternetAvailable() override { return online; }
    bool MatchAlive() override { return true; }
    void OnPlayerDataFound(const std::string& data) override { Record("OnPlayerDataFound:" + data); }
    void OnMatchStartCountDownFound(const std::string& data) override { Record("OnMatchStart:" + data); }
    void OnPlayerTurnCountDownFound(const std::string& data) override { Record("OnTurnTimer:" + data); }
    void OnDiceResultFound(const std::string& data) override { Record("OnDiceResult:" + data); }
    void OnTokenMoveEventFound(const std::string& data) override { Record("OnTokenMove:" + data); }
    void OnMessageFound(const std::string& data) override { Record("OnMessage:" + data); }
    void OnBotFound(const std::string& data) override { Record("OnBot:" + data); }
    void ShowMessageAndChat(const std::string& sender, const std::string& receiver, const std::string& title,
                            const std::string& desc) override {
        // The four parts are joined by commas without escaping, in the order sender, receiver,
        // title, description.
        Record("ShowMessageAndChat:" + sender + "," + receiver + "," + title + "," + desc);
    }
    void SetRoundClock(const std::string& text) override { Record("RoundClock:" + text); }
    void LoadLudoMenu() override { Record("LoadLudoMenu"); }
    void ShowLoadingScreen() override { Record("ShowLoading"); }
    void CloseLoadingScreen() override { Record("CloseLoading"); }
    void CloseSocketMessageScreen() override { Record("CloseSocketMessage"); }
    void ShowMessage(const std::string& text, std::function<void()> onOk,
                     const std::string& okText) override {
        // A message with one button keeps its callback in yes and leaves no empty.
        popUps.push_back({text + " [" + okText + "]", std::move(onOk), nullptr});
    }
    void ShowMessage(const std::string& text, std::function<void()> onYes, std::function<void()> onNo,
                     const std::string& yesText, const std::string& noText) override {
        popUps.push_back({text + " [" + yesText + "/" + noText + "]", std::move(onYes), std::move(onNo)});
    }
    void OnRoomDataFound(const std::string& data) override { Record("OnRoomData:" + data); }
    bool IsPlayWithFriendNotification() override { return friendNotification; }
    void ClearPlayWithFriendNotification() override { friendNotification = false; }
    std::string OwnUserName() override { return "Asha"; }
    bool IsJoinRequestFromSearch() override { return joinRequestFromSearch; }
    void SetRejoinRoomPending(const std::string& tableId) override { Record("RejoinRoomPending:" + tableId); }
    void ShowPendingScreen() override { Record("ShowPending"); }
    void ClosePendingScreen() override { Record("ClosePending"); }
    // The interface passes a callback for accepting alone, so rejecting has nothing to run. The
    // labels are fixed here because the caller does not supply them.
    void ShowJoinRequest(const std::string& text, std::function<void()> onAccept) override {
        popUps.push_back({text + " [Accept/Reject]", std::move(onAccept), nullptr});
    }
    void RequestRoomDetails(const std::string& tableId) override { Record("RequestRoomDetails:" + tableId); }
};
