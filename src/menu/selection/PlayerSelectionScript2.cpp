/*
 * Fills three table lists, one per seat count, from a single room reply and turns the player's
 * picks into the shared match details. Arrow taps move a list's position and redraw it; a play tap
 * copies that list into roomsList and goes through the common button handler to the hand-off.
 * Drawing works on the pair numberOfPlayers and currentRoomIndex, so both must be set before
 * RefreshCarousel runs. Practice mode skips the lists and hands off with zero amounts.
 */
#include "menu/selection/PlayerSelectionScript2.h"

#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/selection/RoomTable.h"
#include "menu/selection/SetUpPopUps.h"

namespace {

GlobalGameManager& Game() { return *GlobalGameManager::instance; }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

// ---- creation ----

void PlayerSelectionScript2::Start() {
    ShowTokenPreview();
    // Sets matchDetails, which the mode checks below read, so it has to come before them.
    ResetSelection();
    engine::Node& screen = GetNode();
    if (matchDetails->gameMode != GameMode::OFFLINE) {
        SetChildActive(&screen, "ColorSelection", true);
        SetChildActive(&screen, "PlayerSelection", false);
        if (roomSelectionParent) roomSelectionParent->SetActive(false);
        RequestRooms("{}");
    }
    if (matchDetails->gameMode == GameMode::PlAY_WITH_FRIENDS) {
        SetChildActive(&screen, "Play", false);
        SetChildActive(roomSelectionParent.Get(), "Play", false);
        SetChildActive(&screen, "CreateRoom", true);
        SetChildActive(&screen, "JoinRoom", true);
    }
    // Must precede the "play" below: OnClickOnButton returns early while the menu is locked.
    if (MainMenuController::instance) MainMenuController::instance->ToggleButtonLock(false);
    OnClickOnButton("play");
}

// Binds matchDetails to the shared record first, since the mode test and the carousel refresh go
// through it. When called from Start the lists are still empty, so the refresh returns without
// touching the texts.
void PlayerSelectionScript2::ResetSelection() {
    matchDetails = &Game().GetMatchDetails();
    ClearColours();
    if (matchDetails->gameMode != GameMode::OFFLINE) {
        current2RoomIndex = current3RoomIndex = current4RoomIndex = 0;
        RefreshCarousel();
    } else {
        PreselectTwoPlayers();
    }
    ChooseFirstColour();
}

// ---- buttons ----

void PlayerSelectionScript2::OnClickOnButton(const std::string& eventName) {
    PlayClick();
    if (!MainMenuController::instance) return;
    MainMenuController& menu = *MainMenuController::instance;
    if (menu.ISButtonLock()) {
        App().Log().Info("Button is lock");
        return;
    }
    // Taken before the branch runs, so a further event that arrives while the menu is still locked
    // ends at the check above.
    menu.ToggleButtonLock(true);
    if (eventName == "play") {
        Play();
    } else if (eventName == "joinRoom") {
        JoinFriendsRoom();
    } else if (eventName == "continue") {
        SetChildActive(&GetNode(), "ColorSelection", false);
        SetChildActive(&GetNode(), "PlayerSelection", true);
    } else if (eventName == "back") {
        menu.ShowScreen(MainMenuScreens::LudoMenu);
    } else {
        App().Log().Info("UnHandlled Event found in MainHandller = " + eventName);
    }
}

// ---- carousels ----

std::vector<CarouselTable>* PlayerSelectionScript2::ListFor(int players) {
    switch (players) {
        case 2: return &roomList2;
        case 3: return &roomList3;
        case 4: return &roomList4;
        default: return nullptr;
    }
}

// Covers the same sizes as ListFor, which lets callers dereference the result once ListFor has
// returned a list; a new size has to be added to both.
int* PlayerSelectionScript2::PositionFor(int players) {
    switch (players) {
        case 2: return &current2RoomIndex;
        case 3: return &current3RoomIndex;
        case 4: return &current4RoomIndex;
        default: return nullptr;
    }
}

void PlayerSelectionScript2::OnChangeTwoPlayerRoom(bool isClickOnNextButton) {
    ChangeRoom(2, isClickOnNextButton);
}
void PlayerSelectionScript2::OnChangeThreePlayerRoom(bool isClickOnNextButton) {
    ChangeRoom(3, isClickOnNextButton);
}
void PlayerSelectionScript2::OnChangeFourPlayerRoom(bool isClickOnNextButton) {
    ChangeRoom(4, isClickOnNextButton);
}

void PlayerSelectionScript2::ChangeRoom(int players, bool next) {
    const std::vector<CarouselTable>* list = ListFor(players);
    if (!list || list->empty()) return;  // before the reply there is nothing to step through
    // Together with currentRoomIndex below, this tells RefreshCarousel which carousel and which
    // table to draw.
    matchDetails->numberOfPlayers = players;
    PlayClick();
    int& position = *PositionFor(players);
    const int count = static_cast<int>(list->size());
    // Wraps at both ends: with three tables, next from 2 gives 0 and back from 0 gives 2.
    position =
        next ? (position + 1 >= count ? 0 : position + 1) : (position - 1 < 0 ? count - 1 : position - 1);
    currentRoomIndex = position;
    RefreshCarousel();
}

// Draws one table and leaves the texts alone when the size has no list or the index lies outside
// it. currentRoomIndex is shared by the three carousels, so it must first be set to a position in
// the list being drawn.
void PlayerSelectionScript2::RefreshCarousel() {
    const int players = matchDetails->numberOfPlayers;
    std::vector<CarouselTable>* list = ListFor(players);
    if (!list || currentRoomIndex < 0 || currentRoomIndex >= static_cast<int>(list->size())) return;
    RoomData2& room = (*list)[currentRoomIndex].room;
    // Written back into the list, not just shown, so the copy ClickOnOnlinePlay takes carries it
    // to Play. The stored prize was worked out for the player count set when the reply came: an
    // entry of 10 at 10 percent gives 18 for two players, but the four-seat carousel must show 36.
    room.winningAmount = RoomTable::WinningAmount(room.entryAmount, players, room.commission);
    const auto& entryText = players == 2   ? two_entryAmountText
                            : players == 3 ? three_entryAmountText
                                           : four_entryAmountText;
    const auto& winText = players == 2   ? two_winAmountText
                          : players == 3 ? three_winAmountText
                                         : four_winAmountText;
    SetText(entryText, DecimalText::GeneralNumber(room.entryAmount));
    SetText(winText, Utility::ParseFloatIntoString(room.winningAmount));
}

// Fills roomsList and then sends the same "play" event as the button. The index is taken from this
// size's own position because currentRoomIndex may still belong to another carousel: after
// stepping the four-seat one to 3, playing the two-seat one uses current2RoomIndex.
void PlayerSelectionScript2::ClickOnOnlinePlay(int player) {
    const std::vector<CarouselTable>* list = ListFor(player);
    if (!list || list->empty()) return;
    roomsList = *list;
    currentRoomIndex = *PositionFor(player);
    matchDetails->numberOfPlayers = player;
    OnClickOnButton("play");
}

// ---- the bet table ----

void PlayerSelectionScript2::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                                   bool isShowErrorMessage, const std::string& errorMessage) {
    if (const auto reply = SetUpPopUps::AcceptedRoomReply(requestType, serverResponse, isShowErrorMessage,
                                                          errorMessage, App().Log()))
        OnRoomDataFound(*reply);
}

void PlayerSelectionScript2::OnRoomDataFound(const RoomDetailsReply& reply) {
    auto bySize =
        RoomTable::CarouselTables(reply.Rows(), matchDetails->isQuickMode, matchDetails->numberOfPlayers);
    for (int players = 2; players <= 4; ++players) {
        // Slots 0, 1 and 2 hold the tables of two, three and four seats.
        auto& tables = bySize[players - 2];
        std::vector<CarouselTable>& list = *ListFor(players);
        list.insert(list.end(), tables.begin(), tables.end());
    }
    // One size without tables sends the player home, even while the others have some.
    if (roomList2.empty() || roomList3.empty() || roomList4.empty()) {
        SetUpPopUps::ShowErrorLeadingHome("No rooms found");
        return;
    }
    // RefreshCarousel draws only the size in numberOfPlayers, so that is switched on each pass.
    // Two comes last and therefore stays as the chosen size.
    for (int players : {3, 4, 2}) {
        matchDetails->numberOfPlayers = players;
        RefreshCarousel();
    }
}

// ---- hand-off ----

void PlayerSelectionScript2::Play() {
    if (matchDetails->gameMode != GameMode::OFFLINE) {
        // Also ends an online play made before a carousel has been chosen, when roomsList is
        // empty.
        if (currentRoomIndex < 0 || currentRoomIndex >= static_cast<int>(roomsList.size())) return;
        const CarouselTable& table = roomsList[currentRoomIndex];
        // A balance that is no number buys nothing.
        const int64_t balance = DecimalText::ParsePaise(Game().GetPlayerPersonalDetails().coins).value_or(0);
        // Compared in whole paise to keep float rounding out of it: an entry of 10.50 is 1050, and
        // a balance of exactly 1050 is enough.
        if (table.entryPaise > balance) {
            SetUpPopUps::ShowLowBalance();
            return;
        }
        if (matchDetails->gameMode == GameMode::PlAY_WITH_FRIENDS) matchDetails->isRoomCreator = true;
        matchDetails->roomId = table.room.roomId;
        matchDetails->entryAmount = Utility::ParseFloatIntoString(table.room.entryAmount);
        matchDetails->winnigAmount = Utility::ParseFloatIntoString(table.room.winningAmount);
        // This table's, not those of a table played before.
        matchDetails->RoomTime = table.RoomTime;
        matchDetails->RoomType = table.RoomType;
    } else {
        // Clears what an online table may have left in the shared record.
        matchDetails->roomId.clear();
        matchDetails->entryAmount = "0";
        matchDetails->winnigAmount = "0";
    }
    // Has to stay last, because it stores the match details filled in above.
    StoreAndStartMatch();
}
