/*
 * Runs the private-room screen from its first request to sitting down. Start splits by role: a
 * creator polls the match client and then asks for a room, while a joiner fetches the room list
 * and then types a code. Both roles meet in OnRoomDataFound, which stores the room in the shared
 * match details, works out the prize and picks the page. The pages show what was stored before, so
 * the data must be written ahead of ShowScreen. The wait for room details is guarded by a named
 * time-out that the reply cancels.
 */
#include "match/friends/PlayWithFriendsModeManager.h"

#include "core/sound/SoundManager.h"
#include "core/util/DecimalText.h"
#include "engine/app/Application.h"
#include "engine/json/JsonText.h"
#include "engine/json/TypedJsonReader.h"
#include "engine/log/Logger.h"
#include "engine/ui/Text.h"
#include "match/friends/FriendsLinks.h"
#include "match/ui/InGameUiManager.h"

PlayWithFriendsModeManager* PlayWithFriendsModeManager::instance = nullptr;

namespace {

// Both places that start the time-out use this one name, so the single CancelInvoke in
// OnRoomDataFound ends the wait of creator and joiner alike.
constexpr const char* kDetailsTimeOut = "RoomDetailsTimeOut";

InGameUiManager* Screens() { return InGameUiManager::instance; }

void ShowLoading() {
    if (Screens()) Screens()->ShowScreen(InGameScreens::LoadingScreen);
}
void CloseLoading() {
    if (Screens()) Screens()->DestroyOldScreen(InGameScreens::LoadingScreen);
}
void ShowOk(const std::string& text, std::function<void()> onOk = nullptr) {
    if (Screens()) Screens()->ShowMessage(text, std::move(onOk), "OK");
}

// The first argument of a "getPrivateRoomDetails" list, read as the screen needs it.
struct RoomDetails {
    std::string success, roomId, betValue, gameMode, tableId;
    int32_t players = 0;
};

// Arguments after the first are ignored. The reader's failure flag is tested once, after all six
// reads. The reply counts as a success when its "success" text contains a 1, so "1" passes and "0"
// gives nullopt.
std::optional<RoomDetails> ReadRoomDetails(const std::string& serverResponse) {
    const auto args = engine::JsonText::Parse(serverResponse);
    if (!args || !args->is_array() || args->empty() || !(*args)[0].is_object()) return std::nullopt;
    engine::TypedJsonReader reader((*args)[0]);
    RoomDetails details;
    reader.Text("success", details.success);
    reader.Text("roomId", details.roomId);
    reader.Text("betValue", details.betValue);
    reader.Int("players", details.players);
    reader.Text("gameMode", details.gameMode);
    reader.Text("tableId", details.tableId);
    if (reader.Failed() || details.success.find('1') == std::string::npos) return std::nullopt;
    return details;
}

}  // namespace

void PlayWithFriendsModeManager::Awake() { instance = this; }

void PlayWithFriendsModeManager::OnDestroy() {
    // Cleared only while it still points here, so that the late destruction of an old screen does
    // not wipe out a newer one.
    if (instance == this) instance = nullptr;
}

void PlayWithFriendsModeManager::Start() {
    auto& links = FriendsLinks::Current();
    commission = links.CommisionFriend();
    if (links.GetMatchDetails().isRoomCreator) {
        // A creator never requests the room list, so roomList_ stays empty and OnRoomDataFound
        // falls back to the commission held in the application state.
        StartCoroutine(WaitAndSendCreateRoomRequest());
        return;
    }
    links.RequestRoomList(
        [self = engine::Ref<PlayWithFriendsModeManager>(this)](RequestType type, const std::string& reply,
                                                               bool show, const std::string& error) {
            // The reply can come after the screen has gone, so the callback goes through a Ref
            // instead of a bare `this`.
            if (self) self->OnServerResponseFound(type, reply, show, error);
        });
}

// ---- the creator's room ----

engine::Task PlayWithFriendsModeManager::WaitAndSendCreateRoomRequest() {
    auto& links = FriendsLinks::Current();
    int check = 1;  // the first check is at once, each later one waits a second longer
    double wait = 0;
    while (!links.MatchClientWaitingForOpponent()) {
        // Check n comes n(n-1)/2 seconds in, not counting frame delays: check 5 after 1+2+3+4 = 10
        // s, check 31 after 1+...+30 = 465 s. This test stands before the reconnect and the wait,
        // so the last check ends the loop at once.
        if (check >= kLastConnectionCheck) {
            CloseLoading();
            if (Screens())
                Screens()->ShowMessage(
                    "Unable to connect to server please check your internet connection",
                    [self = engine::Ref<PlayWithFriendsModeManager>(this)] {
                        // Yes starts a new run of this coroutine with its counters back at the
                        // beginning, so the player gets the full series of checks again.
                        if (self) self->StartCoroutine(self->WaitAndSendCreateRoomRequest());
                    },
                    [] { FriendsLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu); }, "Yes",
                    "No");
            co_return;
        }
        // Reconnects at checks 5, 10 and so on up to 30. The checks in between give the new client
        // time to reach the waiting state.
        if (check % kReconnectEvery == 0) links.MatchClientReConnect();
        ++check;
        wait += 1;
        co_await engine::WaitForSeconds{wait};
    }
    links.SendCreateRoomRequest();
    // The room request has no direct answer here: the details arrive through OnRoomDataFound,
    // which cancels this timer.
    Invoke(kDetailsTimeOut, kRoomDetailsTimeOut, [this] { ShowRoomDetailsNotFound(); });
}

// ---- replies ----

void PlayWithFriendsModeManager::OnServerResponseFound(RequestType requestType,
                                                       const std::string& serverResponse,
                                                       bool isShowErrorMessage,
                                                       const std::string& errorMessage) {
    if (requestType != RequestType::GetRoomDetails) {
        App().Log().Info("UnHandled response type found in PlayWithFriendsModeManager = " +
                         std::string(RequestTypeName(requestType)));
        return;
    }
    // An error text takes precedence over the reply's content. In this and the next two failures,
    // isShowErrorMessage decides whether the player is told; when it is false the method returns
    // with the screen unchanged.
    if (!errorMessage.empty()) {
        if (isShowErrorMessage) ShowLeavingMessage(errorMessage);
        return;
    }
    if (serverResponse.empty()) {
        if (isShowErrorMessage) ShowLeavingMessage("Server response not found");
        return;
    }
    PrivateRoomCommissions reply(serverResponse);
    if (!reply.StatusTrue()) {
        if (isShowErrorMessage) ShowLeavingMessage("Serever response not valid.");
        return;
    }
    // Stored before the check below, so the commissions are at hand for OnRoomDataFound on either
    // route.
    roomList_ = std::move(reply);
    if (FriendsLinks::Current().IsOpenRoomsListRequested()) return;  // the open-rooms list takes over
    CloseLoading();
    ShowScreen(PlayWithFriendsScreens::JoinRoom);
}

void PlayWithFriendsModeManager::OnRoomDataFound(const std::string& serverResponse) {
    App().Log().Info("on room data dfound  = " + serverResponse);
    // Cancelled before the reply is read, because even an unusable reply ends the wait; otherwise
    // the player could get the same message a second time from the timer.
    CancelInvoke(kDetailsTimeOut);
    CloseLoading();
    const auto details = ReadRoomDetails(serverResponse);
    if (!details) {
        App().Log().Info("Room Details Response is not valid = " + serverResponse);
        ShowOk("Room details not found");
        return;
    }
    auto& links = FriendsLinks::Current();
    MatchDetails& match = links.GetMatchDetails();
    match.roomId = details->roomId;
    match.entryAmount = details->betValue;
    match.numberOfPlayers = details->players;
    // Whatever lacks the exact text "Classic" counts as quick mode, an empty mode included.
    match.isQuickMode = details->gameMode.find("Classic") == std::string::npos;
    // From here on roomCode holds the table id from the reply, in place of what the player typed.
    // It is what gets shown, shared and sent when sitting down.
    roomCode = details->tableId;
    links.SetRoomCode(roomCode);
    links.SetTableId(roomCode);
    // Whole rupees, cut towards zero; an entry that is no amount counts as none.
    entryAmount = static_cast<int>(DecimalText::ParsePaise(details->betValue).value_or(0) / 100);
    // The room's own commission where this screen's room list names it, so the prize is never the
    // whole pool for want of the set-up screen's reply.
    const auto fraction = roomList_ ? roomList_->Fraction(details->roomId) : std::nullopt;
    // The joiner's room list is asked first; without a list, or without this room in it, the
    // shared commission applies. The result is written back, so that later readers of the shared
    // value see the fraction used here.
    commission = fraction.value_or(links.CommisionFriend());
    links.SetCommisionFriend(commission);
    // The pool is built from the whole-rupee entry. An entry of 5075 paise counts as 50; with 4
    // players the pool is 200, and a commission of 0.1 leaves a prize of 180. The entry box still
    // shows the reply's own text.
    const double pooled = static_cast<double>(entryAmount) * match.numberOfPlayers;
    match.winnigAmount = DecimalText::TwoDecimals(pooled - commission * pooled);
    ShowScreen(match.isRoomCreator ? PlayWithFriendsScreens::RoomCode : PlayWithFriendsScreens::RoomDetails);
}

void PlayWithFriendsModeManager::RequestRoomDetails(const std::string& tableId) {
    // The loading screen started here is taken down by OnRoomDataFound or by the time-out,
    // whichever runs first.
    ShowLoading();
    FriendsLinks::Current().GetRoomDetails(tableId);
    Invoke(kDetailsTimeOut, kRoomDetailsTimeOut, [this] { ShowRoomDetailsNotFound(); });
}

void PlayWithFriendsModeManager::ShowRoomDetailsNotFound() {
    App().Log().Info("no room details within " + DecimalText::GeneralNumber(kRoomDetailsTimeOut) + " s");
    CloseLoading();
    // OK has no action attached, so the player stays on the current page, unlike after
    // ShowLeavingMessage.
    ShowOk("Room details not found");
}

void PlayWithFriendsModeManager::ShowLeavingMessage(const std::string& text) {
    CloseLoading();
    // The handler captures nothing and looks up the links when pressed, so it does not depend on
    // this screen still being alive.
    ShowOk(text, [] { FriendsLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu); });
}

// ---- buttons ----

void PlayWithFriendsModeManager::OnClickOnButton(const std::string& eventName) {
    InGameUiManager* ui = Screens();
    // A press while the lock is set is dropped before the sound and before any action, so a quick
    // second tap cannot send a request twice.
    if (!ui || ui->ISButtonLock()) return;
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    ui->ToggleButtonLock(true);
    auto& links = FriendsLinks::Current();
    if (eventName == "back") {
        OnClickOnBackKey();
    } else if (eventName == "join_room") {
        ShowScreen(PlayWithFriendsScreens::JoinRoom);
    } else if (eventName == "share_room_code") {
        links.ShareRoomCode(roomCode);
    } else if (eventName == "submit_room_code") {
        const std::string code = OTP ? OTP->GetText() : "";
        if (code.empty()) {
            ShowOk("Please enter room code");
            return;
        }
        roomCode = code;
        RequestRoomDetails(roomCode);
    } else if (eventName == "play_room_code" || eventName == "play_details") {
        // Serves the creator's code page and the joiner's details page alike; in both cases
        // entryAmount was set by OnRoomDataFound.
        if (!HasBalanceForEntry()) {
            ShowOk("You dont have sufficient balance to play, please recharge your account.");
            return;
        }
        SitDown();
    }
}

bool PlayWithFriendsModeManager::HasBalanceForEntry() const {
    // Compared in whole paise; a balance that is no amount buys nothing.
    const auto coins = DecimalText::ParsePaise(FriendsLinks::Current().OwnCoins());
    // For an entry of 50 the balance must reach 5000 paise, so 4999 is refused. The cast comes
    // before the multiplication, so the product is formed in 64 bits and cannot overflow an int.
    return coins && *coins >= static_cast<int64_t>(entryAmount) * 100;
}

void PlayWithFriendsModeManager::SitDown() {
    InGameUiManager* ui = Screens();
    // The screen change needs the UI manager, but the joining request below is sent with or
    // without it.
    if (ui) {
        ui->showGameHidePanel();
        ui->ShowScreen(InGameScreens::SearchingScreen);
    }
    FriendsLinks::Current().SendPrivateRoomJoiningRequst(roomCode);
}

void PlayWithFriendsModeManager::onnumber_click(const std::string& number) {
    // The length is tested before appending: a code of 9 characters still takes a digit, and one
    // of 10 ignores the key.
    if (OTP && OTP->GetText().size() < kMaxCodeLength) OTP->SetText(OTP->GetText() + number);
}

void PlayWithFriendsModeManager::OnClickOnBack_number() {
    if (!OTP || OTP->GetText().empty()) return;
    std::string code = OTP->GetText();
    // pop_back on an empty string is undefined, hence the test above. It removes one byte, which
    // is one whole character for the digits the pad types.
    code.pop_back();
    OTP->SetText(std::move(code));
}

void PlayWithFriendsModeManager::OnClickOnBackKey() {
    // From the details page back goes one page up; from the other pages it leaves the table,
    // behind the loading screen.
    if (GetActiveScreen() == PlayWithFriendsScreens::RoomDetails) {
        ShowScreen(FriendsLinks::Current().GetMatchDetails().isRoomCreator
                       ? PlayWithFriendsScreens::RoomCode
                       : PlayWithFriendsScreens::JoinRoom);
        return;
    }
    ShowLoading();
    FriendsLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu);
}

// ---- pages ----

void PlayWithFriendsModeManager::ShowScreen(PlayWithFriendsScreens page) {
    // All pages go off before one goes on, so at most one is active; GetActiveScreen relies on
    // that when it returns the first active page.
    for (const auto& screen : screens)
        if (screen) screen->SetActive(false);
    if (const auto& shown = screens[static_cast<size_t>(page)]) shown->SetActive(true);
    auto& links = FriendsLinks::Current();
    const MatchDetails& match = links.GetMatchDetails();
    // The texts are set anew at each showing, so a page does not keep the values of an earlier
    // room; the code field is emptied for the same reason.
    switch (page) {
        case PlayWithFriendsScreens::RoomCode:
            SetPageText(page, "RoomCode/Text", roomCode);
            SetPageText(page, "Entry/Text", match.entryAmount);
            break;
        case PlayWithFriendsScreens::JoinRoom:
            if (OTP) OTP->SetText("");
            break;
        case PlayWithFriendsScreens::RoomDetails:
            SetPageText(page, "Coin/Text", links.OwnCoins());
            SetPageText(page, "Winning/Text", match.winnigAmount);
            SetPageText(page, "Entry/Text", match.entryAmount);
            break;
    }
}

PlayWithFriendsScreens PlayWithFriendsModeManager::GetActiveScreen() const {
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i] && screens[i]->ActiveSelf()) return static_cast<PlayWithFriendsScreens>(i);
    // Before the first ShowScreen no page is active. Answering JoinRoom makes the back key leave
    // the table in that state.
    return PlayWithFriendsScreens::JoinRoom;
}

void PlayWithFriendsModeManager::SetPageText(PlayWithFriendsScreens page, const std::string& path,
                                             const std::string& text) {
    // The path starts below the page's node and must match the names given in the template. A
    // missing page, node or label is skipped silently, so a renamed node shows up as a blank
    // value.
    engine::Node* screen = screens[static_cast<size_t>(page)].Get();
    engine::Node* node = screen ? screen->Find(path) : nullptr;
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}
