/*
 * Answers which screen a root node is and takes the node out of its scene when the screen is
 * hidden.
 */
#include "core/ui/ScreenScript.h"

#include "engine/app/Application.h"
#include "engine/scene/Node.h"

void ScreenScript::ToggleScreen(bool isShow) {
    isAnimatingScreen = false;
    isHidingScreen = !isShow;
    if (!isShow) DestroyScreen();
}

ScreenId ScreenScript::GetScreenType() const {
    switch (screenCategory) {
        case ScreenCategory::Registraion: return registrationScreens;
        case ScreenCategory::InGame: return inGameScreens;
        case ScreenCategory::MainMenu: return mainMenuScreen;
    }
    // Reached only when the category holds none of its three values; the main menu id then stands
    // in.
    App().Log().Error("Scene Name not found.. ");
    return mainMenuScreen;
}

bool ScreenScript::IsActive() const { return GetNode().ActiveInHierarchy(); }

void ScreenScript::DestroyScreen() { GetNode().GetScene()->Destroy(GetNode()); }
