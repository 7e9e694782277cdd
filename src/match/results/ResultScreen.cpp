/*
 * Takes a result screen from opening to leaving. Open idles the match client, runs the screen's
 * own filling and stops the board; during the filling the screen reads the outcome and has it
 * counted. Clicks share the in-game UI's button lock.
 */
#include "match/results/ResultScreen.h"

#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "engine/app/Application.h"
#include "match/board/InGameManager.h"
#include "match/results/MatchEndLinks.h"
#include "match/results/MatchResult.h"
#include "match/ui/InGameUiManager.h"

std::optional<ResultScreen::Outcome> ResultScreen::Read() {
    GlobalGameManager* state = GlobalGameManager::instance;
    if (!state) return std::nullopt;
    Outcome outcome{state->GetMatchDetails(), state->GetPlayerPersonalDetails().userId};
    outcome.won = MatchResult::IsWon(outcome.match, outcome.localUserId);
    return outcome;
}

void ResultScreen::Open(const std::function<void()>& fill) {
    MatchEndLinks& client = MatchEndLinks::Current();
    if (client.MatchClientAlive()) client.MatchClientSetStateNull();
    fill();
    // The ranked list looks up seats on the board while it fills, so the board is stopped only
    // afterwards.
    if (InGameManager::instance) InGameManager::instance->StopGame();
}

const PlayerProgressData& ResultScreen::CountResult(const Outcome& outcome) {
    // Needs the application state; an Outcome from Read shows that it was there. Each call adds
    // one, so call this once per match.
    GlobalGameManager& state = *GlobalGameManager::instance;
    PlayerProgressData& progress = state.GetPlayerProgressData();
    const GameMode mode = outcome.match.gameMode;
    if (!MatchResult::Count(progress, mode, outcome.match.isQuickMode, !outcome.won)) {
        state.App().Log().Error("no counters for game mode " + std::to_string(static_cast<int>(mode)));
        return progress;
    }
    state.SetPlayerProgressData(std::nullopt, true);
    return progress;
}

void ResultScreen::OnClickOnButton(const std::string& eventName) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    InGameUiManager* ui = InGameUiManager::instance;
    if (ui) {
        // The click sound has already played, but a locked click goes no further.
        if (ui->ISButtonLock()) return;
        ui->ToggleButtonLock(true);
    }
    if ((eventName == "back" || eventName == "home") && InGameManager::instance)
        InGameManager::instance->LoadMainMenu(MainMenuScreens::LudoMenu);
}
