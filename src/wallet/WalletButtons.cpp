/*
 * Turns a tap away before any sound plays when there is no menu or its lock is held; otherwise it
 * clicks, if a sound manager exists, and then locks.
 */
#include "wallet/WalletButtons.h"

#include "core/sound/SoundManager.h"
#include "engine/log/Logger.h"
#include "menu/MainMenuController.h"

bool WalletButtons::TakeTap(const std::string& eventName, engine::Logger& log) {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return false;
    if (menu->ISButtonLock()) {
        log.Info("Button is lock: " + eventName);
        return false;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    menu->ToggleButtonLock(true);
    return true;
}
