/*
 * Pages through the rules with the scrollbar's value as the only state: the buttons change the
 * value, the bar's listener calls ShowPage, and that switches the pages and moves the handle.
 * Awake needs screenBar to be set already, or no listener is added.
 */
#include "menu/howto/HotToPlayScript.h"

#include <cmath>

#include "engine/app/Application.h"
#include "menu/MainMenuController.h"
#include "menu/MenuButtonLock.h"

void HotToPlayScript::Awake() {
    if (!screenBar) return;
    // The Ref is tested on each call, since the bar may still report a change when this script is
    // gone.
    screenBar->AddListener([self = engine::Ref<HotToPlayScript>(this)](float value) {
        if (self) self->ShowPage(value);
    });
    // Shows the starting page without waiting for a first change.
    ShowPage(screenBar->Value());
}

int HotToPlayScript::CurrentPage() const {
    return screenBar ? static_cast<int>(std::lround(screenBar->Value() / kPageStep)) : 0;
}

void HotToPlayScript::ShowPage(float value) {
    // Rounds to the nearest page: 0.25 / 0.125 = 2, the third child.
    const int shown = static_cast<int>(std::lround(value / kPageStep));
    if (pages) {
        int index = 0;
        for (const auto& page : pages->Children()) page->SetActive(index++ == shown);
    }
    // The handle's position is measured from the bar's middle: value 0.25 with a travel of 490
    // gives x -122.5.
    if (barHandle) barHandle->SetLocalPosition({(value - 0.5f) * barTravel, barHandle->LocalPosition().y});
}

void HotToPlayScript::OnClickOnButton(const std::string& eventName) {
    if (!MenuButtonLock::Take(MenuButtonLock::WhenLocked::Log)) return;
    if (eventName == "back") {
        MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
    } else if (eventName == "Next") {
        if (screenBar && screenBar->Value() < 1) screenBar->SetValue(screenBar->Value() + kPageStep);
    } else if (eventName == "Pre") {
        if (screenBar && screenBar->Value() > 0) screenBar->SetValue(screenBar->Value() - kPageStep);
    } else {
        App().Log().Error("UnHandlled Event found in HowtoPlay = " + eventName);
    }
}
