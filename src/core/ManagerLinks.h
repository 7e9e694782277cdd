#pragma once

#include <functional>
#include <string>

#include "core/LinkSlot.h"
#include "core/records/SettingsData.h"
#include "core/ui/InGameScreens.h"
#include "core/ui/MainMenuScreens.h"

// The calls the sound manager, the message pop-up and the back key make into the application state,
// the two screen managers, the match and the back handlers of single screens. A call whose target is
// not alive does nothing, and the ones with a fallback answer false then, so the caller takes the
// fallback. The bodies in ManagerLinks.cpp reach each target through its `instance`;
// tests put a stand-in in place with Scoped. One object for the run (or for the life of a Scoped).
class ManagerLinks : public LinkSlot<ManagerLinks> {
public:
    virtual ~ManagerLinks() = default;

    // GlobalGameManager: the live template is the in-game one (else the main menu).
    virtual bool IsInGameTemplate();
    // GlobalGameManager: the current settings record.
    virtual SettingsData GetSettingsData();

    // MainMenuController
    virtual bool MenuAlive();
    virtual bool MenuISButtonLock();
    virtual void MenuToggleButtonLock(bool isLockButtons);
    virtual MainMenuScreens MenuGetDestroyableScreen();
    virtual void MenuShowScreen(MainMenuScreens screen);
    virtual void MenuDestroyScreen(MainMenuScreens screen);
    virtual void MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                                 std::function<void()> onClickOnNo, const std::string& yesButtonText,
                                 const std::string& noButtonText);

    // InGameUiManager
    virtual bool InGameAlive();
    virtual bool InGameISButtonLock();
    virtual void InGameToggleButtonLock(bool isLockButtons);
    virtual InGameScreens InGameGetDestroyableScreen();
    virtual void InGameDestroyOldScreen(InGameScreens screen);

    // InGameManager.LoadMainMenu: leave the table towards a menu screen.
    virtual void InGameManagerLoadMainMenu(MainMenuScreens screen);
    // InGameManager.StopGame: end a running match (the app quits).
    virtual void InGameManagerStopGame();
    // SocketController.OnResumeGame, unless the result or private-room screen shows.
    virtual void MatchClientResumeGame();

    // Back handlers of single screens; false when the handler is not alive.
    virtual bool PlayWithFriendsModeManagerOnClickOnBackKey();
    virtual bool RegistrationManagerOnClickOnBackButtonForRegistrationScreens();
    virtual bool PlayerProfileMenuHandllerOnClickOnBackKey();
    virtual bool TournamentManagerOnClickOnBackButton();
    // PayoutManagementScript.walletScreen is active.
    virtual bool PayoutWalletScreenActive();
    virtual void WalletManagerOnClickOnBack();
};
