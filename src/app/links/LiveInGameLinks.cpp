/*
 * Answers the in-match screens' questions and passes on their requests, looking up the owning
 * singleton afresh on each call and keeping no pointer between calls. Reads fall back to an empty
 * or default value when the singleton is absent, and commands then do nothing. The class holds no
 * state of its own, so it can be called before a match exists or after it is gone.
 */
#include "app/links/LiveInGameLinks.h"

#include "core/state/GlobalGameManager.h"
#include "engine/ui/Image.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/net/SocketController.h"

// The bodies reach the application state and the match controller through their `instance`.

MatchDetails LiveInGameLinks::GetMatchDetails() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetMatchDetails() : MatchDetails{};
}
void LiveInGameLinks::SetSettingsData(const SettingsData& settings) {
    if (GlobalGameManager::instance) GlobalGameManager::instance->SetSettingsData(settings);
}
std::string LiveInGameLinks::OwnUserId() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetPlayerPersonalDetails().userId : "";
}
// The flag is static, so it is read without a check for a live instance.
bool LiveInGameLinks::IsPreviousMatchTableFound() { return GlobalGameManager::isPreviousMatchTableFound; }
bool LiveInGameLinks::IsOpenRoomsListRequested() {
    return GlobalGameManager::instance && GlobalGameManager::instance->Request_show_window;
}

LiveInGameLinks::BalanceEvent::Connection LiveInGameLinks::SubscribeBalance(
    std::function<void(const std::string&)> listener) {
    // The event belongs to the class rather than to a match, so a listener can be added before any
    // InGameManager exists. The caller gets the event's own connection back.
    return InGameManager::UpdateBalanceEvent.Add(std::move(listener));
}
void LiveInGameLinks::WaitAndLeaveTable(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->WaitAndLeaveTable(screen);
}
void LiveInGameLinks::ShowWinnerScreen() {
    if (InGameManager::instance) InGameManager::instance->ShowWinnerScreen();
}
std::optional<std::string> LiveInGameLinks::TargetPlayerForGift() {
    // No chosen seat gives nullopt, which the caller can tell apart from a seat whose user id is
    // an empty string.
    const PlayerScript* seat = InGameManager::targetPlayerForGift.Get();
    if (!seat) return std::nullopt;
    return seat->GetPlayerData().userId;
}
// Gifts fly between the seats' turn-timer bars (PlayerScript.GetGiftPos once the seat has it).
std::optional<LiveInGameLinks::SeatOverlay> LiveInGameLinks::FindSeat(const std::string& userId) {
    PlayerScript* seat = InGameManager::instance ? InGameManager::instance->GetPlayerObject(userId) : nullptr;
    if (!seat) return std::nullopt;
    // The timer bar's node gives the position when the seat has a bar; otherwise the seat's own
    // node stands in, so a seat that is found also yields a position.
    const engine::Node& giftPlace = seat->timerBar ? seat->timerBar->GetNode() : seat->GetNode();
    return SeatOverlay{seat->messagePopUp, giftPlace.Position()};
}

void LiveInGameLinks::SendMessage(const std::string& receiverId, const std::string& title,
                                  const std::string& desc) {
    if (SocketController::instance) SocketController::instance->SendMessage(receiverId, title, desc);
}
