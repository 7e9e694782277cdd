/*
 * Lets the resume check talk to the main menu, found anew on each call. Without a menu, texts are
 * not refreshed, no scene is loaded and no message appears.
 */
#include "app/links/LiveResumeProbeLinks.h"

#include <utility>

#include "menu/MainMenuController.h"

namespace {
MainMenuController* Menu() { return MainMenuController::instance; }
}  // namespace

bool LiveResumeProbeLinks::MenuAlive() { return Menu() != nullptr; }
void LiveResumeProbeLinks::MenuUpdateAllTexts() {
    if (Menu()) Menu()->UpdateAllTexts();
}
void LiveResumeProbeLinks::MenuShowMessage(const std::string& message, std::function<void()> onClickOnYes,
                                           std::function<void()> onClickOnNo,
                                           const std::string& yesButtonText,
                                           const std::string& noButtonText) {
    // The callbacks are moved only when a menu exists; otherwise they are discarded and neither
    // answer is ever reported.
    if (Menu())
        Menu()->ShowMessage(message, std::move(onClickOnYes), std::move(onClickOnNo), yesButtonText,
                            noButtonText);
}
void LiveResumeProbeLinks::MenuLoadInGameScene() {
    if (Menu()) Menu()->LoadInGameScene();
}
