/*
 * Forwards taps, pop-ups and the loading screen to the live menu, looking
 * `MainMenuController::instance` up afresh on each call, so no menu pointer is held between calls.
 */
#include "account/profile/AccountMenu.h"

#include "core/sound/SoundManager.h"
#include "engine/log/Logger.h"
#include "menu/MainMenuController.h"

// A refused tap neither plays the click nor touches the lock; this class takes the lock but
// doesn't release it.
bool AccountMenu::TakeTap(engine::Logger& log) {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return false;
    if (menu->ISButtonLock()) {
        log.Info("Button is lock");
        return false;
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    menu->ToggleButtonLock(true);
    return true;
}

void AccountMenu::ShowMessage(const std::string& text) {
    if (MainMenuController::instance) MainMenuController::instance->ShowMessage(text, nullptr, "OK");
}

void AccountMenu::ShowLoading(bool show) {
    MainMenuController* menu = MainMenuController::instance;
    if (!menu) return;
    if (show) menu->ShowScreen(MainMenuScreens::LoadingScreen);
    else menu->DestroyScreen(MainMenuScreens::LoadingScreen);
}
