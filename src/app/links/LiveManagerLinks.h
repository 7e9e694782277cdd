/*
 * Declares the bridge through which core code drives menu, match, account and wallet controllers
 * without including their headers. The object has no data members, so its answers depend only on
 * which targets are alive at the time of the call. Queries and commands can therefore be made in
 * any order, but two successive calls may see different targets.
 */
#pragma once

#include "core/ManagerLinks.h"

// The live bodies of ManagerLinks: each reaches its target through the target's `instance` and answers
// as the fallback while the target is not alive. Installed for the run by the composition root.
class LiveManagerLinks : public ManagerLinks {
public:
    bool IsInGameTemplate() override;
    SettingsData GetSettingsData() override;
    // Ask this first where the fallback of another Menu query could be mistaken for a real answer.
    bool MenuAlive() override;
    bool MenuISButtonLock() override;
    void MenuToggleButtonLock(bool isLockButtons) override;
    MainMenuScreens MenuGetDestroyableScreen() override;
    void MenuShowScreen(MainMenuScreens screen) override;
    void MenuDestroyScreen(MainMenuScreens screen) override;
    // Both callbacks are taken by value and moved on to the menu, so the caller need not keep
    // them.
    void MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                         std::function<void()> onClickOnNo, const std::string& yesButtonText,
                         const std::string& noButtonText) override;
    void MenuShowRegistrionSubScreen(RegistrationScreens registrationScreen) override;
    void MenuDownloadUserProfilePicture() override;
    bool InGameAlive() override;
    bool InGameISButtonLock() override;
    void InGameToggleButtonLock(bool isLockButtons) override;
    InGameScreens InGameGetDestroyableScreen() override;
    void InGameDestroyOldScreen(InGameScreens screen) override;
    void InGameManagerLoadMainMenu(MainMenuScreens screen) override;
    void InGameManagerStopGame() override;
    void MatchClientResumeGame() override;
    // The bool results of the back handlers mean "a controller received the key".
    bool PlayWithFriendsModeManagerOnClickOnBackKey() override;
    bool RegistrationManagerOnClickOnBackButtonForRegistrationScreens() override;
    bool PlayerProfileMenuHandllerOnClickOnBackKey() override;
    bool TournamentManagerOnClickOnBackButton() override;
    bool PayoutWalletScreenActive() override;
    void WalletManagerOnClickOnBack() override;
};
