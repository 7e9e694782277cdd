/*
 * Forwards the board's calls to the application state, the in-game screen, the match client and
 * the InGameManager. The instance is looked up on every call and not kept, so targets may come and
 * go during a run. Without a target, commands are dropped silently and queries return a default.
 */
#include "app/links/LiveBoardLinks.h"

#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"

// Each body reaches its target through the target's `instance` and answers the target's defaults while
// it is not alive.

namespace {
GlobalGameManager* State() { return GlobalGameManager::instance; }
InGameUiManager* Screens() { return InGameUiManager::instance; }
}  // namespace

// Returning a reference requires an object even when no state is alive; the static outlives the
// call and is shared by all such callers. SetMatchDetails does not write to it.
MatchDetails& LiveBoardLinks::GetMatchDetails() {
    static MatchDetails unstored;  // a match started with no application state keeps the defaults
    return State() ? State()->GetMatchDetails() : unstored;
}
void LiveBoardLinks::SetMatchDetails(const MatchDetails& matchDetails) {
    if (State()) State()->SetMatchDetails(matchDetails);
}
PlayerPersonalDetails LiveBoardLinks::GetPlayerPersonalDetails() {
    return State() ? State()->GetPlayerPersonalDetails() : PlayerPersonalDetails{};
}
// The picture is a static member, so it can be read with no instance alive.
engine::SpriteRef LiveBoardLinks::OwnPicture() { return GlobalGameManager::userProfileSprite; }
bool LiveBoardLinks::IsTimerGame() { return State() && State()->istimer_game; }
std::vector<std::string> LiveBoardLinks::PlayersName() {
    return State() ? State()->playersName : std::vector<std::string>{};
}
void LiveBoardLinks::SetIsLoadingFirstTime(bool isLoadingFirstTime) {
    if (State()) State()->ToggleFirstTimeLoadBool(isLoadingFirstTime);
}

// With no screen alive the answer is false, so tokens count as not clickable.
bool LiveBoardLinks::InGameCanClickOnToken() { return Screens() && Screens()->CanClickOnToken(); }
void LiveBoardLinks::InGameWaitAndDestroyGameHidePanel(float waitingTime) {
    if (Screens()) Screens()->WaitAndDestroyGameHidePanel(waitingTime);
}
void LiveBoardLinks::InGameToggleLeaveRoomButton(bool isShow) {
    if (Screens()) Screens()->ToggleLeaveRoomButton(isShow);
}
void LiveBoardLinks::InGameToggleDiceGlowEffect(bool isShow) {
    if (Screens()) Screens()->ToggleDiceGlowEffect(isShow);
}
// An empty reference means there is no screen to take the picture from.
engine::SpriteRef LiveBoardLinks::InGameLifeSprite(bool filled) {
    if (!Screens()) return {};
    return filled ? Screens()->filledLifeSprite : Screens()->emptyLifeSprite;
}

namespace {
SocketController* Client() { return SocketController::instance; }
}  // namespace

// Lets a caller find out whether the send calls below would reach a client, as they report nothing
// themselves.
bool LiveBoardLinks::MatchClientAlive() { return Client() != nullptr; }
void LiveBoardLinks::MatchClientSetGameRunning() {
    if (Client()) Client()->socketState = SocketState::Game_Running;
}
// Faces count from 1 and DiceNumber from 0: face 6 is sent as value 5. The range is not checked
// here, so the caller must pass a real face.
void LiveBoardLinks::MatchClientSendDiceRequest(int face) {
    if (Client()) Client()->SendDiceRequest(static_cast<DiceNumber>(face - 1));
}
void LiveBoardLinks::MatchClientSendTokenMoveEvent(int tokenId) {
    if (Client()) Client()->SendTokenMoveEvent("active", tokenId);
}
void LiveBoardLinks::FetchUserData() {
    if (InGameManager::instance) InGameManager::instance->FetchUserData();
}
