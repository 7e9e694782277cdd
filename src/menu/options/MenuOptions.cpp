/*
 * Tries to take the menu's button lock first, then opens the MainMenu screen for a "back" event.
 */
#include "menu/options/MenuOptions.h"

#include "menu/MainMenuController.h"
#include "menu/MenuButtonLock.h"

void MenuOptions::OnClickOnButton(const std::string& eventName) {
    if (!MenuButtonLock::Take(MenuButtonLock::WhenLocked::Quiet)) return;
    if (eventName == "back") MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
}
