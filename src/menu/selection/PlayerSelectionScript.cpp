/*
 * Runs the match set-up screen from its opening to the start of a match. Start binds the shared
 * MatchDetails, requests the tables unless the mode is practice, and arranges the buttons for the
 * game mode. The reply fills roomsList, from which RefreshRoomList rebuilds the rows and sorts
 * them into four lists by mode and privacy. Those lists and Game().ludo_gameMode decide which rows
 * show. A click on a row or on Play ends in play_button_click, which checks the table and the
 * balance, fills the record and hands over. Rows refer to tables by index, so a change to
 * roomsList needs a refresh.
 */
#include "menu/selection/PlayerSelectionScript.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/state/GlobalGameManager.h"
#include "core/util/DecimalText.h"
#include "core/util/Utility.h"
#include "engine/app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainMenuController.h"
#include "menu/selection/RoomTable.h"
#include "menu/selection/SetUpPopUps.h"

namespace Ludo {

namespace {

constexpr const char* kFriendsRoomKind = "play_with_friends";
constexpr const char* kRupee = "₹";

GlobalGameManager& Game() { return *GlobalGameManager::instance; }

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// Does nothing when the row has no such child or the child has no text, so the row templates may
// differ in their parts.
void SetChildText(engine::Node& row, const char* name, std::string text) {
    engine::Node* child = row.Find(name);
    if (auto* label = child ? child->GetComponent<engine::Text>() : nullptr) label->SetText(std::move(text));
}

}  // namespace

// ---- creation ----

void PlayerSelectionScript::Start() {
    // The "Quick" pill chose its variant before the screen opened; the tables of that variant show.
    if (Game().GetMatchDetails().gameMode == GameMode::ONLINE && Game().GetMatchDetails().isQuickMode)
        Game().ludo_gameMode = "Quick";
    // Comes before ArrangeForGameMode, which sets the title again for friends' games and must have
    // the last word.
    SetHeader();
    if (MainMenuController::instance) MainMenuController::instance->ToggleButtonLock(false);
    ShowTokenPreview();
    // Sets matchDetails, which the lines below read without a check, so it cannot move further
    // down.
    ResetSelection();
    // Practice plays without a bet table, so it sends nothing and hides the room area instead.
    if (matchDetails->gameMode != GameMode::OFFLINE)
        RequestRooms(Game().istimer_game ? R"({"timer":1})" : "{}");
    else SetActive(roomSelectionParent, false);
    ArrangeForGameMode();
    // The argument is a button index: 2 means four players and 0 means two. OnRoomDataFound passes
    // the resulting count on when it builds the tables.
    if (IsFriendsRoomKind()) OnSelectPlayer(Game().noplayer ? 2 : 0);
}

void PlayerSelectionScript::SetHeader() {
    // Everything is closed first, so exactly the parts named by the kind are open afterwards,
    // whatever the template left active.
    for (auto* panel : {&onlineRooms, &onlinePlayWithFriend, &onlineTimer, &joinRoom})
        SetActive(*panel, false);
    // Practice keeps its own title: the room kind left from an earlier online choice is not its kind.
    if (Game().GetMatchDetails().gameMode == GameMode::OFFLINE) return;
    const std::string& kind = Game().ludoGameName;
    std::string title;
    // A launch that names no room kind (the "Quick" pill) lists the public tables, as "online2" does.
    if (kind == "online2" || kind == "online4" || kind.empty()) {
        title = "Online Game";
        SetActive(onlineRooms, true);
    } else if (kind == kFriendsRoomKind) {
        title = "Play With Friends";
        SetActive(onlinePlayWithFriend, true);
        SetActive(joinRoom, true);
    } else if (kind == "timer_game2" || kind == "timer_game4") {
        title = "Online Timer Game";
        SetActive(onlineTimer, true);
    }
    // A kind not listed above leaves the title empty, and the header then keeps the text it was
    // built with.
    if (!title.empty() && Header) Header->SetText(title);
}

// Takes the pointer before anything else, as the helpers below write through it. At the first call
// roomsList is normally still empty, so the refresh just clears the containers and sets the mode
// buttons.
void PlayerSelectionScript::ResetSelection() {
    matchDetails = &Game().GetMatchDetails();
    ClearColours();
    if (matchDetails->gameMode != GameMode::OFFLINE) RefreshRoomList();
    else PreselectTwoPlayers();
    ChooseFirstColour();
}

void PlayerSelectionScript::ArrangeForGameMode() {
    engine::Node& screen = GetNode();
    engine::Node* rooms = roomSelectionParent.Get();
    switch (matchDetails->gameMode) {
        case GameMode::PlAY_WITH_FRIENDS:
            // There are two nodes named "Play", one on the screen and one in the room area, and
            // each is looked up under its own parent. Friends' games need neither: a click on a
            // row creates the room, and JoinRoom enters someone else's.
            SetChildActive(&screen, "Play", false);
            SetChildActive(rooms, "Play", false);
            SetChildActive(&screen, "JoinRoom", true);
            if (Header) Header->SetText("Play With Friends");
            break;
        case GameMode::ONLINE:
            // The title stays the one of the room kind: these are tables, not a tournament.
            SetActive(player2, false);
            SetActive(player4, false);
            // SetChildActive skips a name it does not find, so the list may name a node that the
            // screen does not have.
            for (const char* name : {"Play", "CreateRoom", "JoinRoom"}) SetChildActive(&screen, name, false);
            // In an online game the rows are the way to start, since each one is bound to
            // play_button_click with its own index.
            SetChildActive(rooms, "Play", false);
            break;
        default:
            SetChildActive(&screen, "Play", true);
            // In practice this has no visible effect, because Start has already hidden the room
            // area around the button; the one on the screen is used.
            SetChildActive(rooms, "Play", true);
            SetChildActive(&screen, "CreateRoom", false);
            SetChildActive(&screen, "JoinRoom", false);
    }
}

bool PlayerSelectionScript::IsFriendsRoomKind() const { return Game().ludoGameName == kFriendsRoomKind; }

// ---- pickers ----

void PlayerSelectionScript::SelectMode(int Index) {
    // Index 1 alone means quick, so an index outside the two buttons falls back to classic and
    // ticks nothing.
    const bool quick = Index == 1;
    Game().ludo_gameMode = quick ? "Quick" : "Classic";
    // Must follow the assignment above, because ShowRowsOfMode reads the mode from the game
    // manager and not from an argument.
    ShowRowsOfMode();
    // The same order as in the player picker: enable all, then disable the chosen one, so that the
    // other mode can always be picked again.
    for (const auto& button : ModeCheckMark)
        if (button) button->SetInteractable(true);
    for (const auto& tick : ModeSelectTicks) ShowTick(tick, false);
    if (InRange(ModeCheckMark, Index) && ModeCheckMark[Index]) ModeCheckMark[Index]->SetInteractable(false);
    if (InRange(ModeSelectTicks, Index)) ShowTick(ModeSelectTicks[Index], true);
    // Kept as a flag of the screen, which play_button_click copies into the match record for games
    // other than practice.
    isQuickMode = quick;
}

void PlayerSelectionScript::ShowRowsOfMode() {
    const bool quick = Game().ludo_gameMode == "Quick";
    const bool friends = IsFriendsRoomKind();
    // Touches just the lists of the current room kind. Rows of the other kind were hidden by
    // RefreshRoomList and stay so when the mode changes.
    for (const auto& row : friends ? classicModeRooms_private : classicModeRooms) SetActive(row, !quick);
    for (const auto& row : friends ? quickModeRooms_private : quickModeRooms) SetActive(row, quick);
}

void PlayerSelectionScript::BackButtonClick() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::LudoMenu);
}

// ---- the bet table ----

void PlayerSelectionScript::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                                  bool isShowErrorMessage, const std::string& errorMessage) {
    // No value means that there are no tables to show from this reply, so the list and the chosen
    // mode stay untouched.
    const auto reply = SetUpPopUps::AcceptedRoomReply(requestType, serverResponse, isShowErrorMessage,
                                                      errorMessage, App().Log());
    if (!reply) return;
    OnRoomDataFound(*reply);
    // Any stored mode other than "Classic" selects quick here, including one that was never set.
    SelectMode(Game().ludo_gameMode == "Classic" ? 0 : 1);
}

void PlayerSelectionScript::OnRoomDataFound(const RoomDetailsReply& reply) {
    GlobalGameManager& game = Game();
    // Runs before the tables are built, since the commission found here is used for them. Without
    // a private row, friendRoom and commisionFriend keep their earlier values.
    if (const auto* privateRoom = RoomTable::PrivateRoom(reply.Rows())) {
        friendRoom = privateRoom->room.roomId;
        // Stored divided by 100 and multiplied by 100 again below, where RoomTable::Rooms takes it
        // in the scale of the reply.
        game.commisionFriend = privateRoom->room.commission / 100;
    }
    const bool friends = matchDetails->gameMode == GameMode::PlAY_WITH_FRIENDS;
    // A set noplayer stands for four seats here, matching the index 2 that Start passes to
    // OnSelectPlayer. The commission override is given for friends' games alone; in other modes it
    // is nullopt.
    auto rooms = RoomTable::Rooms(reply.Rows(), game.noplayer ? 4 : 2,
                                  friends ? std::optional<double>(game.commisionFriend * 100) : std::nullopt,
                                  matchDetails->numberOfPlayers);
    roomsList.insert(roomsList.end(), rooms.begin(), rooms.end());
    // Cheapest table first, with tables of equal entry left in the order they were added. The sort
    // moves tables to new positions, so it has to precede the refresh that binds rows to indexes.
    std::stable_sort(roomsList.begin(), roomsList.end(),
                     [](const RoomData& a, const RoomData& b) { return a.entryAmount < b.entryAmount; });
    if (roomsList.empty()) SetUpPopUps::ShowErrorLeadingHome("No rooms found");
    else RefreshRoomList();
}

void PlayerSelectionScript::RefreshRoomList() {
    // The four lists refer to the rows destroyed next, so they are emptied along with them and
    // then filled from the new rows.
    for (auto* list :
         {&classicModeRooms, &quickModeRooms, &classicModeRooms_private, &quickModeRooms_private})
        list->clear();
    for (const auto* container : {&context_bets_private, &context_bets_online, &timer_context_bets_online})
        if (engine::Node* node = container->Get())
            for (const auto& child : node->Children()) App().GetScene().Destroy(*child);
    // Recomputes the prize of the current table for the present number of players, in place. It
    // comes before the rows are spawned, so the summary, the row and the later hand-off all use
    // the same amount. Other tables keep the prize they came with.
    if (InRange(roomsList, currentRoomIndex)) {
        RoomData& room = roomsList[currentRoomIndex];
        room.winningAmount =
            RoomTable::WinningAmount(room.entryAmount, matchDetails->numberOfPlayers, room.commission);
        if (entryAmountText) entryAmountText->SetText(Utility::ParseFloatIntoString(room.entryAmount));
        if (winAmountText) winAmountText->SetText(Utility::ParseFloatIntoString(room.winningAmount));
    }
    for (int j = 0; j < static_cast<int>(roomsList.size()); ++j) {
        engine::Node* row = SpawnRow(j);
        // A table without a container or a usable template gets no row, but j still counts it, so
        // the rows after it keep their correct index.
        if (!row) continue;
        const RoomData& room = roomsList[j];
        // Each flag has one exact spelling, and other texts fall to the other side: a table with
        // mode "Quick" and isPrivate "Yes" goes to quickModeRooms_private, one with "Classic" and
        // "No" to classicModeRooms.
        const bool classic = room.mode == "Classic";
        const bool isPrivate = room.isPrivate == "Yes";
        auto& list = classic ? (isPrivate ? classicModeRooms_private : classicModeRooms)
                             : (isPrivate ? quickModeRooms_private : quickModeRooms);
        list.emplace_back(row);
    }
    // First hides the rows of the kind not being played, in both modes. SelectMode below then
    // sorts out the remaining kind by mode, and it never touches the rows hidden here.
    const bool friends = IsFriendsRoomKind();
    for (const auto* list : {&classicModeRooms, &quickModeRooms})
        for (const auto& row : *list)
            if (friends) SetActive(row, false);
    for (const auto* list : {&classicModeRooms_private, &quickModeRooms_private})
        for (const auto& row : *list)
            if (!friends) SetActive(row, false);
    SelectMode(Game().ludo_gameMode == "Classic" ? 0 : 1);
}

// Creates the row for roomsList[index] and returns it, or null when it cannot be built. The caller
// must pass a valid index, as none is checked here.
engine::Node* PlayerSelectionScript::SpawnRow(int index) {
    const RoomData& room = roomsList[index];
    const bool timed = Game().istimer_game;
    engine::Node* container = nullptr;
    const engine::Template* rowTemplate = &pref_bet_select;
    // A friends' game is tested first, so it uses the private container and the plain row even
    // when the timer flag is set.
    if (matchDetails->gameMode == GameMode::PlAY_WITH_FRIENDS) {
        container = context_bets_private.Get();
    } else if (timed) {
        container = timer_context_bets_online.Get();
        rowTemplate = &pref_bet_select_timer;
    } else {
        container = context_bets_online.Get();
    }
    if (!container || !rowTemplate->build) return nullptr;
    engine::Node& row = App().GetScene().Instantiate(*rowTemplate, container);
    row.SetName("Room_" + room.roomId);
    const std::string players = std::to_string(matchDetails->numberOfPlayers);
    // The flag alone is not enough: in a friends' game it may be set while the plain row is in
    // use, and that row takes the other branch.
    if (timed && rowTemplate == &pref_bet_select_timer) {
        SetChildText(row, "time", RoomTable::TimeText(room.RoomTime));
        SetChildActive(&row, "time_img", true);
        SetChildActive(&row, "time", true);
        SetChildText(row, "Player", players + " Player");
        // The timed row carries the rupee sign in its text, while the plain row gets the bare
        // number.
        SetChildText(row, "winamt", kRupee + DecimalText::GeneralNumber(room.winningAmount));
        SetChildText(row, "Entry", kRupee + DecimalText::GeneralNumber(room.entryAmount));
        if (IsFriendsRoomKind()) SetChildText(row, "mode", room.mode);
    } else {
        SetChildText(row, "winamt", DecimalText::GeneralNumber(room.winningAmount));
        SetChildText(row, "Entry", DecimalText::GeneralNumber(room.entryAmount));
        // Hides the time parts in case the plain row has them, since no duration is written to it.
        SetChildActive(&row, "time_img", false);
        SetChildActive(&row, "time", false);
    }
    // The players the match server last counted at tables of this kind, not a made-up figure.
    const GlobalGameManager& game = Game();
    const int online = room.isPrivate == "Yes" ? game.PRIVATE_TABLE_ONLINE_PLAYERS : game.ONLINE_PLAYERS;
    SetChildText(row, "playercount", "Players : " + std::to_string(online));
    // The handler keeps the index and not a reference to the table, because roomsList can move its
    // elements when it grows. The index stays right since OnRoomDataFound respawns the rows after
    // it sorts.
    if (auto* button = row.GetComponent<engine::Button>())
        button->Bind("room_" + room.roomId,
                     [self = engine::Ref<PlayerSelectionScript>(this), index](const std::string&) {
                         if (self) self->play_button_click(index);
                     });
    return &row;
}

// ---- hand-off ----

void PlayerSelectionScript::play_button_click(int index) {
    // Stored before the checks, so a table that is refused below is still the current one for the
    // Play button in the room area and for the next refresh.
    currentRoomIndex = index;
    GlobalGameManager& game = Game();
    if (matchDetails->gameMode != GameMode::OFFLINE) {
        matchDetails = &game.GetMatchDetails();
        // Reached when Play is pressed with no tables loaded, for example; the match is not
        // started and the record keeps its values.
        if (!InRange(roomsList, index)) {
            App().Log().Error("no table " + std::to_string(index) + " in the room list");
            return;
        }
        const RoomData& room = roomsList[index];
        // A balance that is not a number buys nothing.
        const double balance = DecimalText::ParseAmount(game.GetPlayerPersonalDetails().coins).value_or(0);
        // An entry equal to the balance is accepted: 50 against 50 passes, 50 against 49.5 opens
        // the low-balance pop-up. An unreadable balance counts as 0, which still admits a table
        // with an entry of 0.
        if (room.entryAmount > balance) {
            SetUpPopUps::ShowLowBalance();
            return;
        }
        if (matchDetails->gameMode == GameMode::PlAY_WITH_FRIENDS) {
            // The room id comes from the private row of the reply, not from the row clicked; the
            // clicked row supplies the amounts, time and type below.
            matchDetails->roomId = friendRoom;
            matchDetails->isRoomCreator = true;
        } else {
            matchDetails->roomId = room.roomId;
        }
        matchDetails->entryAmount = Utility::ParseFloatIntoString(room.entryAmount);
        matchDetails->winnigAmount = Utility::ParseFloatIntoString(room.winningAmount);
        matchDetails->RoomTime = room.RoomTime;
        matchDetails->RoomType = room.RoomType;
        // Taken from the mode picker and not from the table. The two agree for a clicked row,
        // because the rows of the other mode are hidden.
        matchDetails->isQuickMode = isQuickMode;
    }
    // Practice arrives here directly, with the colour and player count already written to the
    // record by the pickers.
    StoreAndStartMatch();
}

// Needs no table from the list, so the amounts and the room id in the record are left as they are.
void PlayerSelectionScript::JoinRoomClick() { JoinFriendsRoom(); }

}  // namespace Ludo
