/*
 * Tests the menu's lock before setting it, so of two quick taps the first passes and the second
 * returns false without extending the 0.5 s.
 */
#include "menu/MenuButtonLock.h"

#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "menu/MainMenuController.h"

bool MenuButtonLock::Take(WhenLocked whenLocked) {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return false;
    if (menu->ISButtonLock()) {
        if (whenLocked == WhenLocked::Log) menu->App().Log().Info("Button is lock");
        return false;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    menu->ToggleButtonLock(true);
    return true;
}
