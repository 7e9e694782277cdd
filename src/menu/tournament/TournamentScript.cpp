/*
 * Switches between three panels: Start opens the level panel, a level click the list, a tournament
 * click the details. Every switch goes through Show.
 */
#include "menu/tournament/TournamentScript.h"

#include "core/sound/SoundManager.h"
#include "engine/app/Application.h"
#include "menu/MainMenuController.h"

namespace {

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
}

}  // namespace

void TournamentScript::Start() { Show(TournamentLevelScreen); }

// The level number is ignored, so every level leads to the same list panel.
void TournamentScript::clickOnLevel(int /*number*/) {
    PlayClick();
    Show(TournamentListScreen);
}

void TournamentScript::clickOnTournament() {
    PlayClick();
    Show(TournamentDetailsScreen);
}

void TournamentScript::OnClickOnButton(const std::string& eventName) {
    PlayClick();
    if (eventName == "close") {
        if (MainMenuController::instance) MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
    } else {
        App().Log().Info("Unhandled event found " + eventName);
    }
}

// Hides all three panels before showing one, skipping references that are not set. An unset
// `panel` therefore leaves none visible.
void TournamentScript::Show(const engine::Ref<engine::Node>& panel) {
    for (const auto* each : {&TournamentLevelScreen, &TournamentListScreen, &TournamentDetailsScreen})
        if (*each) (*each)->SetActive(false);
    if (panel) panel->SetActive(true);
}
