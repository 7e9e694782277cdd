#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/SettingsData.h"
#include "core/ui/InGameScreens.h"
#include "core/ui/MainMenuScreens.h"
#include "core/ui/RegistrationScreens.h"

// The calls the application state, the sound manager, the message pop-up and the back key make into the
// application state, the two screen managers, the match and the back handlers of single screens. The bodies
// here are the fallback, as if no target were alive: they do nothing, and the ones with a fallback answer
// false, so the caller takes the fallback. The live bodies are the composition root's subclass, installed at
// start; tests put a stand-in in place with Scoped.
class ManagerLinks : public LinkSlot<ManagerLinks> {
public:
    virtual ~ManagerLinks() = default;

    // GlobalGameManager: the live template is the in-game one (else the main menu).
    virtual bool IsInGameTemplate() { return false; }
    // GlobalGameManager: the current settings record.
    virtual SettingsData GetSettingsData() { return {}; }

    // MainMenuController
    virtual bool MenuAlive() { return false; }
    virtual bool MenuISButtonLock() { return false; }
    virtual void MenuToggleButtonLock(bool /*isLockButtons*/) {}
    virtual MainMenuScreens MenuGetDestroyableScreen() { return MainMenuScreens::MainMenu; }
    virtual void MenuShowScreen(MainMenuScreens /*screen*/) {}
    virtual void MenuDestroyScreen(MainMenuScreens /*screen*/) {}
    virtual void MenuShowMessage(const std::string& /*message*/, std::function<void()> /*onClickOnYes*/,
                                 std::function<void()> /*onClickOnNo*/, const std::string& /*yesButtonText*/,
                                 const std::string& /*noButtonText*/) {}
    virtual void MenuShowRegistrionSubScreen(RegistrationScreens /*registrationScreen*/) {}
    // MainMenuController::DownloadUserProfilePicture: the stored player's picture becomes the profile's.
    virtual void MenuDownloadUserProfilePicture() {}

    // InGameUiManager
    virtual bool InGameAlive() { return false; }
    virtual bool InGameISButtonLock() { return false; }
    virtual void InGameToggleButtonLock(bool /*isLockButtons*/) {}
    virtual InGameScreens InGameGetDestroyableScreen() { return InGameScreens::LoadingScreen; }
    virtual void InGameDestroyOldScreen(InGameScreens /*screen*/) {}

    // InGameManager.LoadMainMenu: leave the table towards a menu screen.
    virtual void InGameManagerLoadMainMenu(MainMenuScreens /*screen*/) {}
    // InGameManager.StopGame: end a running match (the app quits).
    virtual void InGameManagerStopGame() {}
    // SocketController.OnResumeGame, unless the result or private-room screen shows.
    virtual void MatchClientResumeGame() {}

    // Back handlers of single screens; false when the handler is not alive.
    virtual bool PlayWithFriendsModeManagerOnClickOnBackKey() { return false; }
    virtual bool RegistrationManagerOnClickOnBackButtonForRegistrationScreens() { return false; }
    virtual bool PlayerProfileMenuHandllerOnClickOnBackKey() { return false; }
    virtual bool TournamentManagerOnClickOnBackButton() { return false; }
    // PayoutManagementScript.walletScreen is active.
    virtual bool PayoutWalletScreenActive() { return false; }
    virtual void WalletManagerOnClickOnBack() {}
};
