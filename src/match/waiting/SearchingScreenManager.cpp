/*
 * Runs the waiting room until the match starts or the player leaves. The first OnEnable calls
 * Open, which takes the match details, sizes the player table, picks a slot layout, fills it and
 * starts the timers. Later OnServerResponseFound writes the listed players into that table and
 * redraws the slots through ShowUserDetails. A friends room also polls for the running match and
 * closes the screen once it is found. User and room data come through WaitingRoomLinks, and both
 * ways out share the in-game button lock.
 */
#include "match/waiting/SearchingScreenManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "match/ui/InGameUiManager.h"
#include "match/waiting/WaitingRoomLinks.h"

SearchingScreenManager* SearchingScreenManager::instance = nullptr;

namespace {

constexpr const char* kSearching = "Searching...";

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

// The text of a key as the match reads it (a number as its JSON form), empty when it is missing or
// neither a text nor a number.
std::string TextOf(const ServerValue::Json& player, const char* key) {
    const ServerValue::Json* value = ServerValue::Member(player, key);
    return value ? ServerValue::Text(*value).value_or("") : std::string();
}

// The children of slot n of a slot layout.
struct Slot {
    engine::Text* name = nullptr;
    engine::Node* loading = nullptr;
    engine::Image* photo = nullptr;

    // Finds the parts by path, for n = 2 "2/Name", "2/Loading" and "2/Mask/Photo". A part the
    // layout lacks stays null and the setters skip it, so callers need to test only photo
    // themselves.
    static Slot Of(engine::Node* layout, int n) {
        Slot slot;
        if (!layout) return slot;
        const std::string prefix = std::to_string(n);
        if (engine::Node* node = layout->Find(prefix + "/Name"))
            slot.name = node->GetComponent<engine::Text>();
        slot.loading = layout->Find(prefix + "/Loading");
        if (engine::Node* node = layout->Find(prefix + "/Mask/Photo"))
            slot.photo = node->GetComponent<engine::Image>();
        return slot;
    }
    void SetName(const std::string& text) const {
        if (name) name->SetText(text);
    }
    void SetLoading(bool busy) const {
        if (loading) loading->SetActive(busy);
    }
};

}  // namespace

void SearchingScreenManager::Awake() { instance = this; }

void SearchingScreenManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SearchingScreenManager::OnEnable() {
    // OnEnable can come again when the screen is hidden and shown; a second Open would empty the
    // player table and start the timers anew.
    if (opened_) return;
    opened_ = true;
    Open();
}

void SearchingScreenManager::Open() {
    auto& links = WaitingRoomLinks::Current();
    matchDetails = links.GetMatchDetails();
    isPlayWithFriends = matchDetails.gameMode == GameMode::PlAY_WITH_FRIENDS;
    ShowModeObjects();
    if (roomcode) roomcode->SetText(links.RoomCode());
    if (Entry_and_win_amount_txt)
        Entry_and_win_amount_txt->SetText("Entry Amount : " + matchDetails.entryAmount + " > Win Amount " +
                                          matchDetails.winnigAmount);
    if (onlinePlayersText) onlinePlayersText->SetText("");
    // One entry per seat, null until a player is known. The max matters because a negative count
    // cast to size_t would become a huge size.
    playersDetailsInMatch.assign(static_cast<size_t>(std::max(matchDetails.numberOfPlayers, 0)), nullptr);

    // Goes first because it sets currentTransform, which the two calls after it use to find their
    // slots.
    ChooseLayout();
    ShowUserDetails();
    ShowOwnSlot();

    const bool online =
        matchDetails.gameMode == GameMode::ONLINE || matchDetails.gameMode == GameMode::TOURNAMENT;
    ShowMessage(online ? "Connecting...." : "We are searching an opponent to join");
    if (remainingTime) remainingTime->SetText("00:00");
    if (InGameUiManager::instance) InGameUiManager::instance->WaitAndDestroyGameHidePanel(1);

    if (isPlayWithFriends)
        InvokeRepeating("PollMatchStart", kCounterPeriod, kCounterPeriod, [this] { PollMatchStart(); });
    StartCoroutine(sendrequrestfor());
    InvokeRepeating("ShowOnlinePlayers", kCounterPeriod, kCounterPeriod, [this] { ShowOnlinePlayers(); });
}

void SearchingScreenManager::ShowModeObjects() {
    // The time object and the room-code objects exclude each other: a friends room shows the code
    // and its buttons, the other modes show the time.
    SetActive(time, !isPlayWithFriends);
    if (roomcode) roomcode->GetNode().SetActive(isPlayWithFriends);
    for (const auto& node : {image_, buttonjoinrequest, text_room}) SetActive(node, isPlayWithFriends);
}

// The layout follows the seats the entries hold, so a four-player room never gets two slots.
void SearchingScreenManager::ChooseLayout() {
    // Hiding each layout first leaves at most the chosen one visible.
    for (const auto& layout : searchingPlayerTransform) SetActive(layout, false);
    // Counts up to 2, zero included, get the two-player layout; 3 and 4 get the four-player one.
    const int index = matchDetails.numberOfPlayers > 2 ? kFourPlayerLayout : kTwoPlayerLayout;
    currentTransform = searchingPlayerTransform[static_cast<size_t>(index)];
    SetActive(currentTransform, true);
    if (!currentTransform) return;
    if (engine::Node* heading = currentTransform->Find("header/Heading"))
        if (auto* text = heading->GetComponent<engine::Text>())
            text->SetText(isPlayWithFriends ? "FREINDS MULTIPLAYER" : "RANDOM MULTIPLAYER");
}

void SearchingScreenManager::ShowOwnSlot() {
    auto& links = WaitingRoomLinks::Current();
    // Slot 0 is the local player's; ShowUserDetails numbers the others from 1.
    const Slot own = Slot::Of(currentTransform.Get(), 0);
    own.SetName(links.OwnUserName());
    own.SetLoading(false);
    if (own.photo) {
        const engine::SpriteRef picture = links.OwnPicture();
        // With no picture of their own, the player keeps the one the layout came with.
        if (!picture.Empty()) own.photo->SetSprite(picture);
    }
}

void SearchingScreenManager::ShowUserDetails() {
    auto& links = WaitingRoomLinks::Current();
    const std::string ownId = links.OwnUserId();
    int n = 1;
    for (const auto& player : playersDetailsInMatch) {
        const Slot slot = Slot::Of(currentTransform.Get(), n);
        if (!player) {
            slot.SetName(kSearching);
            slot.SetLoading(true);
            continue;
        }
        // The own entry is skipped without advancing n, so the others close up wherever it stands:
        // for the table A, own, B, player A lands in slot 1 and B in slot 2.
        if (player->userId == ownId) continue;
        slot.SetName(player->userName);
        slot.SetLoading(false);
        if (slot.photo) {
            // A picture that is already there is shown at once; otherwise the download is given
            // the slot's image as its target.
            if (player->profileImage) slot.photo->SetSprite(engine::SpriteRef(player->profileImage));
            else links.DownLoadIMage(player, slot.photo);
        }
        ++n;
    }
}

void SearchingScreenManager::OnServerResponseFound(const ServerValue::Json& data) {
    // Anything but an array is logged and leaves the table and the slots as they were.
    if (!data.is_array()) {
        App().Log().Error("waiting room: the player list is not a list");
        return;
    }
    auto& links = WaitingRoomLinks::Current();
    // A list longer than the table holds more players than there are seats: the rest is dropped.
    const size_t count = std::min(data.size(), playersDetailsInMatch.size());
    // A shorter list touches only the first entries: 2 players listed for 4 seats leave entries 2
    // and 3 unchanged.
    for (size_t i = 0; i < count; ++i) {
        const ServerValue::Json& listed = data[i];
        if (!listed.is_object()) {
            App().Log().Error("waiting room: player " + std::to_string(i) + " is not an object");
            // Ends the reading but not the method: the players stored before the bad entry are
            // still drawn below.
            break;
        }
        auto player = std::make_shared<PlayerDetails>();
        player->userId = TextOf(listed, "userId");
        player->userName = TextOf(listed, "userName");
        player->profileUrl = TextOf(listed, "image");
        // No target image yet, as the player's slot is only worked out in ShowUserDetails.
        links.DownLoadIMage(player, nullptr);
        playersDetailsInMatch[i] = std::move(player);
    }
    ShowUserDetails();
}

void SearchingScreenManager::ShowMessage(const std::string& messageToShow) {
    if (messageField) messageField->SetText(messageToShow);
}

void SearchingScreenManager::ShowRemainingTime(const std::string& timeToShow) {
    // The minutes are fixed and the text is not padded: "07" gives "00:07", while "7" would give
    // "00:7".
    if (remainingTime) remainingTime->SetText("00:" + timeToShow);
}

void SearchingScreenManager::ShowOnlinePlayers() {
    if (onlinePlayersText)
        onlinePlayersText->SetText(
            "Online Players : " +
            std::to_string(WaitingRoomLinks::Current().OnlinePlayers(isPlayWithFriends)));
}

void SearchingScreenManager::PollMatchStart() {
    auto& links = WaitingRoomLinks::Current();
    if (!links.MatchClientGameRunning()) return;
    // Stops the timer by the name Open gave it, so the steps below run once and not on each
    // further tick.
    CancelInvoke("PollMatchStart");
    // The screen being closed is this one, so the step after it uses only the local links and no
    // member.
    if (InGameUiManager::instance)
        InGameUiManager::instance->DestroyOldScreen(InGameScreens::SearchingScreen);
    links.StopbgSound();
}

engine::Task SearchingScreenManager::sendrequrestfor() {
    // After the delay only a guest in a friends room asks for pending matches; the room's creator
    // and the other modes do nothing here.
    co_await engine::WaitForSeconds{kPendingRoomsDelay};
    if (isPlayWithFriends && !matchDetails.isRoomCreator)
        WaitingRoomLinks::Current().MatchClientGetPendingMatchesFromPlayWithFriend();
}

// Both ways out test the in-game lock before they take it, so a double tap leaves the table once.
bool SearchingScreenManager::LeaveTableOnce() {
    InGameUiManager* ui = InGameUiManager::instance;
    // Without a screen manager there is no lock to take, so the answer is false and neither way
    // out goes on.
    if (!ui || ui->ISButtonLock()) return false;
    ui->ToggleButtonLock(true);
    return true;
}

void SearchingScreenManager::OnClickOnBackButton() {
    // The click plays before the lock is tested, so a refused tap is still heard.
    PlayClick();
    if (!LeaveTableOnce()) return;
    WaitingRoomLinks::Current().WaitAndLeaveTable(MainMenuScreens::LudoMenu);
}

void SearchingScreenManager::shareroomcode() {
    auto& links = WaitingRoomLinks::Current();
    links.ShareRoomCode(links.RoomCode());
}

void SearchingScreenManager::join_request_show() {
    PlayClick();
    if (!LeaveTableOnce()) return;
    auto& links = WaitingRoomLinks::Current();
    // Apart from this call the exit matches OnClickOnBackButton; it is made before the leaving
    // starts.
    links.SetJoinRequestFromSearch();
    links.WaitAndLeaveTable(MainMenuScreens::LudoMenu);
}
