/*
 * Forwards each call to the singleton that owns the job, reached through that class's static
 * instance pointer. The pointer is read again on every call and tested before use, so a target may
 * come and go between calls. With no target, commands do nothing and queries return a fixed
 * neutral answer. The back handlers report whether a target took the key, which lets the caller go
 * on to its own fallback.
 */
#include "core/ManagerLinks.h"

#include "account/RegistrationManager.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "menu/MainMenuController.h"
#include "menu/tournament/TournamentManager.h"
#include "wallet/PayoutManagementScript.h"
#include "wallet/WalletManager.h"

// Each body reaches its target through the class's `instance`. The screens not built yet (friends mode,
// profile) have no target: their bodies name the call they stand for and answer
// as for a target that is not alive.

// GlobalGameManager::instance
bool ManagerLinks::IsInGameTemplate() {
    return GlobalGameManager::instance && GlobalGameManager::instance->GetSceneName() == GameScenes::InGame;
}
SettingsData ManagerLinks::GetSettingsData() {
    // A missing manager yields a default-constructed record, which the caller can't tell from real
    // settings.
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetSettingsData() : SettingsData{};
}

// MainMenuController::instance
namespace {
// Reads the pointer afresh each time and may return null, so every use below tests it first.
MainMenuController* Menu() { return MainMenuController::instance; }
}  // namespace
bool ManagerLinks::MenuAlive() { return Menu() != nullptr; }
bool ManagerLinks::MenuISButtonLock() { return Menu() && Menu()->ISButtonLock(); }
void ManagerLinks::MenuToggleButtonLock(bool isLockButtons) {
    if (Menu()) Menu()->ToggleButtonLock(isLockButtons);
}
MainMenuScreens ManagerLinks::MenuGetDestroyableScreen() {
    // MainMenu is the answer when no menu is alive; callers that need to tell the two cases apart
    // have MenuAlive.
    return Menu() ? Menu()->GetDestroyableScreen() : MainMenuScreens::MainMenu;
}
void ManagerLinks::MenuShowScreen(MainMenuScreens screen) {
    if (Menu()) Menu()->ShowScreen(screen);
}
void ManagerLinks::MenuDestroyScreen(MainMenuScreens screen) {
    if (Menu()) Menu()->DestroyScreen(screen);
}
// The callbacks are taken by value and moved on to the menu. With no menu the message is dropped
// and neither callback runs, so a caller must not count on one of them being called.
void ManagerLinks::MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                                   std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                   const std::string& noButtonText) {
    if (Menu())
        Menu()->ShowMessage(message, std::move(onClickOnYes), std::move(onClickOnNo), yesButtonText,
                            noButtonText);
}

bool ManagerLinks::InGameAlive() { return InGameUiManager::instance != nullptr; }
bool ManagerLinks::InGameISButtonLock() {
    return InGameUiManager::instance && InGameUiManager::instance->ISButtonLock();
}
void ManagerLinks::InGameToggleButtonLock(bool isLockButtons) {
    if (InGameUiManager::instance) InGameUiManager::instance->ToggleButtonLock(isLockButtons);
}
InGameScreens ManagerLinks::InGameGetDestroyableScreen() {
    // LoadingScreen stands in when no in-game screen manager is alive, the same value the header's
    // body gives.
    return InGameUiManager::instance ? InGameUiManager::instance->GetDestroyableScreen()
                                     : InGameScreens::LoadingScreen;
}
void ManagerLinks::InGameDestroyOldScreen(InGameScreens screen) {
    if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(screen);
}

void ManagerLinks::InGameManagerLoadMainMenu(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->LoadMainMenu(screen);
}
void ManagerLinks::InGameManagerStopGame() {
    if (InGameManager::instance) InGameManager::instance->StopGame();
}
void ManagerLinks::MatchClientResumeGame() {
    // The screens only hold the resume back. If the screen manager is null the test is skipped and
    // the resume still goes to the socket controller; if either the winner or the friends screen
    // is active, nothing is sent.
    const InGameUiManager* screens = InGameUiManager::instance;
    if (screens && (screens->IsScreenActive(InGameScreens::WinnerScreen) ||
                    screens->IsScreenActive(InGameScreens::PlayWithFriends)))
        return;
    if (SocketController::instance) SocketController::instance->OnResumeGame();
}

// PlayWithFriendsModeManager::instance->OnClickOnBackKey()
bool ManagerLinks::PlayWithFriendsModeManagerOnClickOnBackKey() { return false; }
bool ManagerLinks::RegistrationManagerOnClickOnBackButtonForRegistrationScreens() {
    // True means a live handler was given the key, not that it changed anything; the handler
    // itself returns no result here.
    if (!RegistrationManager::instance) return false;
    RegistrationManager::instance->OnClickOnBackButtonForRegistrationScreens();
    return true;
}
// PlayerProfileMenuHandller::instance->OnClickOnBackKey()
bool ManagerLinks::PlayerProfileMenuHandllerOnClickOnBackKey() { return false; }
bool ManagerLinks::TournamentManagerOnClickOnBackButton() {
    // Same contract as the registration handler: false only when there is no instance to call.
    if (!TournamentManager::instance) return false;
    TournamentManager::instance->OnClickOnBackButton();
    return true;
}
bool ManagerLinks::PayoutWalletScreenActive() {
    const PayoutManagementScript* hub = PayoutManagementScript::instance;
    // Two things can be missing, the hub and the node its walletScreen handle refers to. Either
    // one gives a null panel, which reads as not active.
    const engine::Node* panel = hub ? hub->walletScreen.Get() : nullptr;
    return panel && panel->ActiveInHierarchy();
}
void ManagerLinks::WalletManagerOnClickOnBack() {
    if (WalletManager::instance) WalletManager::instance->OnClickOnBack();
}
