#pragma once

#include <variant>

#include "core/ui/InGameScreens.h"
#include "core/ui/MainMenuScreens.h"
#include "core/ui/RegistrationScreens.h"
#include "core/ui/ScreenCategory.h"
#include "engine/scene/Behaviour.h"

// The screen id of a ScreenScript, typed by its category.
using ScreenId = std::variant<MainMenuScreens, InGameScreens, RegistrationScreens>;

// The component on the root of every screen template: it tells the screen managers which screen this
// is and removes the screen when it is hidden. It lives as long as its screen.
class ScreenScript : public engine::Behaviour {
public:
    ScreenCategory screenCategory = ScreenCategory::MainMenu;
    MainMenuScreens mainMenuScreen = MainMenuScreens::Splash;
    InGameScreens inGameScreens = InGameScreens::SocketMessage;
    RegistrationScreens registrationScreens = RegistrationScreens::Registration;
    bool isHidingScreen = false;
    bool isAnimatingScreen = false;

    // Showing only resets the flags; hiding destroys the screen at the end of the frame.
    void ToggleScreen(bool isShow);
    ScreenId GetScreenType() const;
    bool IsActive() const;
    bool IsHiding() const { return isHidingScreen; }
    void DestroyScreen();
};
