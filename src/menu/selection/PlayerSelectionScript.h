#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "core/records/MatchDetails.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "menu/selection/RoomData.h"
#include "menu/selection/RoomDetailsReply.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Ludo {

// The match set-up screen (ColorSelection for online, timed and private tables; OfflineColorSelection
// for practice). Online it asks once for the bet table, keeps the tables of the chosen size and lists
// them; the player picks a colour, Classic or Quick and, in practice, the number of players. Tapping a
// table checks the balance, writes the choice into the shared MatchDetails, stores it and swaps to the
// match. Lives as long as its screen; a reply that arrives after the screen is gone is dropped.
class PlayerSelectionScript : public engine::Behaviour {
public:
    // Template references, set by the screen's template.
    engine::Ref<engine::Node> roomSelectionParent;
    std::vector<engine::Ref<engine::Button>> playerCheckMark;  // button i: i + 2 players
    std::vector<engine::Ref<engine::Image>> colorCheckMark;    // by BoardColors
    std::string friendRoom;                                    // room id of the private-room entry
    std::vector<RoomData> roomsList;
    engine::Ref<engine::Text> Header;
    engine::Ref<engine::Node> player2, player4;
    std::vector<engine::Ref<engine::Image>> tokensSprite;
    std::vector<engine::SpriteRef> selectedTokenSprite;
    std::vector<engine::Ref<engine::Node>> classicModeRooms, quickModeRooms, classicModeRooms_private,
        quickModeRooms_private;
    engine::Ref<engine::Text> entryAmountText, winAmountText;
    engine::Ref<engine::Node> context_bets_private, context_bets_online, timer_context_bets_online;
    engine::Template pref_bet_select, pref_bet_select_timer;
    engine::Ref<engine::Node> onlineRooms, onlinePlayWithFriend, onlineTimer, joinRoom;
    std::vector<engine::Ref<engine::Button>> ModeCheckMark;  // 0 Classic, 1 Quick
    std::vector<engine::Ref<engine::Image>> ModeSelectTicks;
    std::vector<engine::Ref<engine::Text>> ColorCheck;
    std::vector<engine::Ref<engine::Image>> PlayerTicks;
    engine::Color SelectedTextColor = engine::Color::FromHex(0xffd54f);

    MatchDetails* matchDetails = nullptr;  // GlobalGameManager's own record, which outlives the screen
    int currentRoomIndex = 0;              // into roomsList
    bool isQuickMode = false;

    void Start() override;

    void OnSelectColor(int colorIndex);
    void OnSelectPlayer(int playerCount);
    void SelectMode(int Index);
    void play_button_click(int index);
    void BackButtonClick();
    // Joining a friend's room: the private-room screens of the match take over.
    void JoinRoomClick();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);

private:
    void SetHeader();
    void ShowTokenPreview();
    void ResetSelection();
    void ArrangeForGameMode();
    void RequestRooms();
    void OnRoomDataFound(const RoomDetailsReply& reply);
    void RefreshRoomList();
    engine::Node* SpawnRow(int index);
    void ShowRowsOfMode();
    // A one-button pop-up whose OK leads back to the home screen.
    static void ShowErrorLeadingHome(const std::string& message);
    bool IsFriendsRoomKind() const;
};

}  // namespace Ludo
