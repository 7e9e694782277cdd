/*
 * Handles the taps of the variant screen: a tap that cannot take the menu's button lock is
 * dropped, otherwise its event name decides the next screen.
 */
#include "menu/mode/ModeSelectionScript.h"

#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "menu/MainMenuController.h"
#include "menu/MenuButtonLock.h"

void ModeSelectionScript::OnClickOnButton(const std::string& eventName) {
    if (!MenuButtonLock::Take(MenuButtonLock::WhenLocked::Log)) return;
    MainMenuController& menu = *MainMenuController::instance;
    if (eventName == "back") {
        menu.ShowScreen(MainMenuScreens::MainMenu);
    } else if (eventName == "classic" || eventName == "quick") {
        // Written into the shared record before the next screen opens; "classic" stores false,
        // clearing an earlier "quick".
        GlobalGameManager::instance->GetMatchDetails().isQuickMode = eventName == "quick";
        menu.ShowScreen(MainMenuScreens::ColorSelection);
    } else {
        App().Log().Error("UnHandlled Event found in ModeSelectionScript = " + eventName);
    }
}
