/*
 * Passes the board's requests on to the application state, the match screens, the network client
 * and the in-game manager, so board code need not include them. Calls are forwarded directly, and
 * those that find no live target return a fallback or do nothing.
 */
#include "match/board/BoardLinks.h"

#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"

// Each body reaches its target through the target's `instance` and answers the target's defaults while
// it is not alive.

namespace {
// The instance is looked up on each call rather than kept, so a target that is replaced or goes
// away is noticed at once.
GlobalGameManager* State() { return GlobalGameManager::instance; }
InGameUiManager* Screens() { return InGameUiManager::instance; }
}  // namespace

MatchDetails& BoardLinks::GetMatchDetails() {
    static MatchDetails unstored;  // a match started with no application state keeps the defaults
    // The fallback is one shared object, so changes made through the returned reference last until
    // the program ends.
    return State() ? State()->GetMatchDetails() : unstored;
}
void BoardLinks::SetMatchDetails(const MatchDetails& matchDetails) {
    // With no application state the details are dropped; the fallback in GetMatchDetails is not
    // written.
    if (State()) State()->SetMatchDetails(matchDetails);
}
PlayerPersonalDetails BoardLinks::GetPlayerPersonalDetails() {
    return State() ? State()->GetPlayerPersonalDetails() : PlayerPersonalDetails{};
}
// The picture is a static member, so it can be read without a live instance.
engine::SpriteRef BoardLinks::OwnPicture() { return GlobalGameManager::userProfileSprite; }
bool BoardLinks::IsTimerGame() { return State() && State()->istimer_game; }
std::vector<std::string> BoardLinks::PlayersName() {
    return State() ? State()->playersName : std::vector<std::string>{};
}
void BoardLinks::SetIsLoadingFirstTime(bool isLoadingFirstTime) {
    if (State()) State()->ToggleFirstTimeLoadBool(isLoadingFirstTime);
}
// GlobalGameManager::instance->tokenmoving, once the online sync adds the flag it reads.
void BoardLinks::SetTokenMoving(bool) {}

// Token clicks are refused while the screens are not alive.
bool BoardLinks::InGameCanClickOnToken() { return Screens() && Screens()->CanClickOnToken(); }
void BoardLinks::InGameWaitAndDestroyGameHidePanel(float waitingTime) {
    if (Screens()) Screens()->WaitAndDestroyGameHidePanel(waitingTime);
}
void BoardLinks::InGameToggleLeaveRoomButton(bool isShow) {
    if (Screens()) Screens()->ToggleLeaveRoomButton(isShow);
}
void BoardLinks::InGameToggleDiceGlowEffect(bool isShow) {
    if (Screens()) Screens()->ToggleDiceGlowEffect(isShow);
}
engine::SpriteRef BoardLinks::InGameLifeSprite(bool filled) {
    if (!Screens()) return {};
    return filled ? Screens()->filledLifeSprite : Screens()->emptyLifeSprite;
}

namespace {
SocketController* Client() { return SocketController::instance; }
}  // namespace

// Lets callers tell whether a client exists, since the sending calls below give no sign when there
// is none.
bool BoardLinks::MatchClientAlive() { return Client() != nullptr; }
void BoardLinks::MatchClientSetGameRunning() {
    if (Client()) Client()->socketState = SocketState::Game_Running;
}
void BoardLinks::MatchClientSendDiceRequest(int face) {
    // Faces count from 1 and the enum values sent count from 0, so face 6 is sent as value 5.
    if (Client()) Client()->SendDiceRequest(static_cast<DiceNumber>(face - 1));
}
void BoardLinks::MatchClientSendTokenMoveEvent(int tokenId) {
    if (Client()) Client()->SendTokenMoveEvent("active", tokenId);
}
void BoardLinks::FetchUserData() {
    if (InGameManager::instance) InGameManager::instance->FetchUserData();
}
