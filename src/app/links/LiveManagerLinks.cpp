/*
 * Routes calls from the core layer to whichever menu, match, account or wallet controller is alive
 * at that moment. Each call looks its singleton up again, so a scene change between two calls is
 * picked up without any registration here. Queries return a fixed fallback when the target is
 * absent, and commands are dropped. The back-key handlers that return bool report whether a
 * controller was there to take the key, which lets a caller try another one.
 */
#include "app/links/LiveManagerLinks.h"

#include "account/RegistrationManager.h"
#include "account/profile/PlayerProfileMenuHandller.h"
#include "core/state/GlobalGameManager.h"
#include "match/board/InGameManager.h"
#include "match/friends/PlayWithFriendsModeManager.h"
#include "match/net/SocketController.h"
#include "match/ui/InGameUiManager.h"
#include "menu/MainMenuController.h"
#include "menu/tournament/TournamentManager.h"
#include "wallet/PayoutManagementScript.h"
#include "wallet/WalletManager.h"

// Each body reaches its target through the class's `instance`.

// GlobalGameManager::instance
bool LiveManagerLinks::IsInGameTemplate() {
    // False also covers the time before the application state exists, so false alone does not
    // prove that another scene is loaded.
    return GlobalGameManager::instance && GlobalGameManager::instance->GetSceneName() == GameScenes::InGame;
}
SettingsData LiveManagerLinks::GetSettingsData() {
    return GlobalGameManager::instance ? GlobalGameManager::instance->GetSettingsData() : SettingsData{};
}

// MainMenuController::instance
namespace {
// Returns null while no menu is alive, so callers here test it before each use.
MainMenuController* Menu() { return MainMenuController::instance; }
}  // namespace
bool LiveManagerLinks::MenuAlive() { return Menu() != nullptr; }
bool LiveManagerLinks::MenuISButtonLock() { return Menu() && Menu()->ISButtonLock(); }
void LiveManagerLinks::MenuToggleButtonLock(bool isLockButtons) {
    if (Menu()) Menu()->ToggleButtonLock(isLockButtons);
}
MainMenuScreens LiveManagerLinks::MenuGetDestroyableScreen() {
    // MainMenu is also a genuine screen value. A caller that must tell it from the fallback has to
    // ask MenuAlive first.
    return Menu() ? Menu()->GetDestroyableScreen() : MainMenuScreens::MainMenu;
}
void LiveManagerLinks::MenuShowScreen(MainMenuScreens screen) {
    if (Menu()) Menu()->ShowScreen(screen);
}
void LiveManagerLinks::MenuDestroyScreen(MainMenuScreens screen) {
    if (Menu()) Menu()->DestroyScreen(screen);
}
void LiveManagerLinks::MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                                       std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                       const std::string& noButtonText) {
    // Without a menu both callbacks are destroyed uncalled, so nothing that must happen may depend
    // on one of them running.
    if (Menu())
        Menu()->ShowMessage(message, std::move(onClickOnYes), std::move(onClickOnNo), yesButtonText,
                            noButtonText);
}
void LiveManagerLinks::MenuShowRegistrionSubScreen(RegistrationScreens registrationScreen) {
    if (Menu()) Menu()->ShowRegistrionSubScreen(registrationScreen);
}
// A static call, made whether or not a menu is alive, unlike the other menu requests here.
void LiveManagerLinks::MenuDownloadUserProfilePicture() { MainMenuController::DownloadUserProfilePicture(); }

bool LiveManagerLinks::InGameAlive() { return InGameUiManager::instance != nullptr; }
bool LiveManagerLinks::InGameISButtonLock() {
    // No match UI counts as unlocked, so callers are not blocked by a lock that nobody could
    // release.
    return InGameUiManager::instance && InGameUiManager::instance->ISButtonLock();
}
void LiveManagerLinks::InGameToggleButtonLock(bool isLockButtons) {
    if (InGameUiManager::instance) InGameUiManager::instance->ToggleButtonLock(isLockButtons);
}
InGameScreens LiveManagerLinks::InGameGetDestroyableScreen() {
    // LoadingScreen doubles as the fallback; InGameAlive tells the two cases apart.
    return InGameUiManager::instance ? InGameUiManager::instance->GetDestroyableScreen()
                                     : InGameScreens::LoadingScreen;
}
void LiveManagerLinks::InGameDestroyOldScreen(InGameScreens screen) {
    if (InGameUiManager::instance) InGameUiManager::instance->DestroyOldScreen(screen);
}

void LiveManagerLinks::InGameManagerLoadMainMenu(MainMenuScreens screen) {
    if (InGameManager::instance) InGameManager::instance->LoadMainMenu(screen);
}
void LiveManagerLinks::InGameManagerStopGame() {
    if (InGameManager::instance) InGameManager::instance->StopGame();
}
// Passes a resume to the match client unless the winner screen or the play-with-friends screen is
// active. With no InGameUiManager neither screen can be active, so the resume still goes through
// as long as a client exists.
void LiveManagerLinks::MatchClientResumeGame() {
    const InGameUiManager* screens = InGameUiManager::instance;
    if (screens && (screens->IsScreenActive(InGameScreens::WinnerScreen) ||
                    screens->IsScreenActive(InGameScreens::PlayWithFriends)))
        return;
    if (SocketController::instance) SocketController::instance->OnResumeGame();
}

bool LiveManagerLinks::PlayWithFriendsModeManagerOnClickOnBackKey() {
    // False means that no manager was there. True says only that the key was delivered, not what
    // the manager did with it.
    if (!PlayWithFriendsModeManager::instance) return false;
    PlayWithFriendsModeManager::instance->OnClickOnBackKey();
    return true;
}
bool LiveManagerLinks::RegistrationManagerOnClickOnBackButtonForRegistrationScreens() {
    if (!RegistrationManager::instance) return false;
    RegistrationManager::instance->OnClickOnBackButtonForRegistrationScreens();
    return true;
}
bool LiveManagerLinks::PlayerProfileMenuHandllerOnClickOnBackKey() {
    // Same contract as the handlers above: the result depends on the instance existing, never on
    // the outcome of the call.
    if (!PlayerProfileMenuHandller::instance) return false;
    PlayerProfileMenuHandller::instance->OnClickOnBackKey();
    return true;
}
bool LiveManagerLinks::TournamentManagerOnClickOnBackButton() {
    if (!TournamentManager::instance) return false;
    TournamentManager::instance->OnClickOnBackButton();
    return true;
}
bool LiveManagerLinks::PayoutWalletScreenActive() {
    // Two things can be absent here, the hub itself and the panel it refers to. Either one gives
    // false, and only a panel active in the hierarchy gives true.
    const PayoutManagementScript* hub = PayoutManagementScript::instance;
    const engine::Node* panel = hub ? hub->walletScreen.Get() : nullptr;
    return panel && panel->ActiveInHierarchy();
}
void LiveManagerLinks::WalletManagerOnClickOnBack() {
    // Returns nothing, so unlike the bool handlers it cannot tell the caller that no wallet was
    // there.
    if (WalletManager::instance) WalletManager::instance->OnClickOnBack();
}
