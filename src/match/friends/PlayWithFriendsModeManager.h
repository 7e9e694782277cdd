#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/net/RequestType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "engine/ui/InputField.h"
#include "match/friends/PlayWithFriendsScreens.h"
#include "match/friends/PrivateRoomCommissions.h"

// The private-room screen of friends mode (in-game screen PlayWithFriends). A creator waits for the
// match client to connect, opens the room and sees its code and entry; a joiner types a code on the
// number pad and sees the room's entry, prize and own balance; either then sits down in the waiting
// room. It lives until the waiting room replaces it or the table is left; its creation task and its
// time-out end with it. `instance` points at the live screen.
class PlayWithFriendsModeManager : public engine::Behaviour {
public:
    static constexpr size_t kMaxCodeLength = 10;
    static constexpr int kReconnectEvery = 5;          // checks between two rebuilt clients
    static constexpr int kLastConnectionCheck = 31;    // the check that gives up (about 465 s in)
    static constexpr double kRoomDetailsTimeOut = 10;  // seconds without a details reply

    static PlayWithFriendsModeManager* instance;

    // The pages, indexed by PlayWithFriendsScreens.
    std::array<engine::Ref<engine::Node>, 3> screens;
    std::string roomCode = "R1434434HGL";  // until a room is known
    int entryAmount = 50;                  // rupees, whole: the entry cut towards zero
    double commission = 0.1;               // fraction of the pooled entries
    engine::Ref<engine::InputField> OTP;   // the code, fed by the number pad

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickOnButton(const std::string& eventName);
    void onnumber_click(const std::string& number);
    void OnClickOnBack_number();
    void OnClickOnBackKey();
    // A "getPrivateRoomDetails" argument list, as JSON text.
    void OnRoomDataFound(const std::string& serverResponse);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);
    // Asks the match server for a room's details behind the loading screen; no reply within
    // kRoomDetailsTimeOut shows "Room details not found".
    void RequestRoomDetails(const std::string& tableId);

    void ShowScreen(PlayWithFriendsScreens page);
    PlayWithFriendsScreens GetActiveScreen() const;

private:
    engine::Task WaitAndSendCreateRoomRequest();
    bool HasBalanceForEntry() const;
    void SitDown();
    void ShowLeavingMessage(const std::string& text);
    void ShowRoomDetailsNotFound();
    void SetPageText(PlayWithFriendsScreens page, const std::string& path, const std::string& text);

    std::optional<PrivateRoomCommissions> roomList_;  // the room list reply, once it came
};
