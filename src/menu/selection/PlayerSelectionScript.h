#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "menu/selection/MatchSetUpScript.h"
#include "menu/selection/RoomData.h"
#include "menu/selection/RoomDetailsReply.h"

namespace Ludo {

// The match set-up screen (ColorSelection for online, timed and private tables; OfflineColorSelection
// for practice). Online it asks once for the bet table, keeps the tables of the chosen size and lists
// them; the player picks a colour, Classic or Quick and, in practice, the number of players. Tapping a
// table checks the balance, writes the choice into the shared MatchDetails, stores it and swaps to the
// match. Lives as long as its screen; a reply that arrives after the screen is gone is dropped.
class PlayerSelectionScript : public MatchSetUpScript {
public:
    // Template references, set by the screen's template (the pickers' are the base's).
    std::string friendRoom;  // room id of the private-room entry
    std::vector<RoomData> roomsList;
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Node> player2, player4;
    std::vector<engine::Ref<engine::Node>> classicModeRooms, quickModeRooms, classicModeRooms_private,
        quickModeRooms_private;
    engine::Ref<engine::Text> entryAmountText, winAmountText;
    engine::Ref<engine::Node> context_bets_private, context_bets_online, timer_context_bets_online;
    engine::Template pref_bet_select, pref_bet_select_timer;
    engine::Ref<engine::Node> onlineRooms, onlinePlayWithFriend, onlineTimer, joinRoom;
    std::vector<engine::Ref<engine::Button>> ModeCheckMark;  // 0 Classic, 1 Quick
    std::vector<engine::Ref<engine::Image>> ModeSelectTicks;

    int currentRoomIndex = 0;  // into roomsList
    bool isQuickMode = false;

    void Start() override;

    void SelectMode(int Index);
    void play_button_click(int index);
    void BackButtonClick();
    // Joining a friend's room: the private-room screens of the match take over.
    void JoinRoomClick();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage) override;

private:
    void SetHeader();
    void ResetSelection();
    void ArrangeForGameMode();
    void OnRoomDataFound(const RoomDetailsReply& reply);
    void RefreshRoomList();
    engine::Node* SpawnRow(int index);
    void ShowRowsOfMode();
    bool IsFriendsRoomKind() const;
};

}  // namespace Ludo
