/*
 * Asks the menu controller for the home screen, if there is one.
 */
#include "account/settings/Settings.h"

#include "menu/MainMenuController.h"

void Settings::OnClickOnClose() {
    if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
}
