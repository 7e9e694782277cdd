#pragma once

#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "engine/scene/Object.h"
#include "menu/selection/CarouselTable.h"
#include "menu/selection/MatchSetUpScript.h"
#include "menu/selection/RoomDetailsReply.h"

namespace engine {
class Text;
}

// The carousel set-up screen: a colour panel ("ColorSelection"), then a table panel
// ("PlayerSelection") with one carousel per table size (two, three and four seats), each stepping
// through the public tables of the variant already chosen and playing the one it shows. It asks once
// for the bet table; a play checks the balance, writes the table into the shared MatchDetails, stores
// it and swaps to the match. Right after creation it fires its own "play", which starts a practice
// match at once and does nothing online, where no table is loaded yet. Lives as long as its screen;
// a reply that arrives after the screen is gone is dropped.
class PlayerSelectionScript2 : public MatchSetUpScript {
public:
    // Template references, set by the screen's template (the pickers' are the base's).
    engine::Ref<engine::Text> two_entryAmountText, two_winAmountText, three_entryAmountText,
        three_winAmountText, four_entryAmountText, four_winAmountText;

    int current2RoomIndex = 0, current3RoomIndex = 0, current4RoomIndex = 0;  // carousel positions
    std::vector<CarouselTable> roomList2, roomList3, roomList4;               // by entry
    std::vector<CarouselTable> roomsList;  // the list the next "play" takes its table from
    int currentRoomIndex = 0;              // the table of roomsList the next "play" uses

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void OnChangeTwoPlayerRoom(bool isClickOnNextButton);
    void OnChangeThreePlayerRoom(bool isClickOnNextButton);
    void OnChangeFourPlayerRoom(bool isClickOnNextButton);
    void ClickOnOnlinePlay(int player);
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage) override;

private:
    // The tables, position and texts of the carousel of `players` seats; null for other sizes.
    std::vector<CarouselTable>* ListFor(int players);
    int* PositionFor(int players);
    void ResetSelection();
    void ChangeRoom(int players, bool next);
    // Shows the table currentRoomIndex of the carousel of MatchDetails.numberOfPlayers seats.
    void RefreshCarousel();
    void OnRoomDataFound(const RoomDetailsReply& reply);
    void Play();
};
