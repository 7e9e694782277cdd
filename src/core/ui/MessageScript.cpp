/*
 * Registers the live message pop-up and closes it through the screen manager of whichever template
 * is current, if that manager is alive.
 */
#include "core/ui/MessageScript.h"

#include "core/ManagerLinks.h"

MessageScript* MessageScript::instance = nullptr;

void MessageScript::Awake() { instance = this; }

void MessageScript::OnDestroy() {
    // A newer pop-up may have registered already; its pointer must stay.
    if (instance == this) instance = nullptr;
}

void MessageScript::CloseScreen() {
    auto& links = ManagerLinks::Current();
    if (links.IsInGameTemplate()) {
        if (links.InGameAlive()) links.InGameDestroyOldScreen(InGameScreens::Message);
    } else if (links.MenuAlive()) {
        links.MenuDestroyScreen(MainMenuScreens::Message);
    }
}
