/*
 * Connects the match scene to the computer opponent: it turns players and tokens into seat numbers
 * and ids, passes on a board snapshot, and turns the chosen id back into a token. Start must run
 * before the table counts as loaded, and OnDestroy saves what was learned since.
 */
#include "match/ai/AIManager.h"

#include "engine/app/Application.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/rules/BoardGeometry.h"

AIManager* AIManager::instance = nullptr;

void AIManager::Awake() { instance = this; }

void AIManager::Start() {
    auto& prefs = App().Prefs();
    if (!prefs.HasKey(kPrefsKey)) {
        opponent_ = ComputerOpponent(ActionParameters::Defaults());
        WriteActionParametrs();
    } else {
        const auto stored = ActionParameters::FromJson(prefs.GetString(kPrefsKey));
        // The unreadable text stays in the preferences until the next write replaces it with the
        // table now in use.
        if (!stored) App().Log().Error("stored computer opponent table unreadable; the defaults are used");
        opponent_ = ComputerOpponent(stored.value_or(ActionParameters::Defaults()));
    }
    loaded_ = true;
}

void AIManager::OnDestroy() {
    // Without this check, an object destroyed before Start would overwrite the stored table with
    // the constructor's defaults.
    if (loaded_) WriteActionParametrs();
    // A newer instance that has already taken over stays registered.
    if (instance == this) instance = nullptr;
}

MovableTokensData AIManager::GetTokenStats(const PlayerScript& player, DiceNumber diceResult) const {
    const InGameManager* manager = InGameManager::instance;
    const int seat = manager ? manager->SeatIndexOf(player) : -1;
    // With no board, or a player who has no seat, every situation list comes back empty.
    if (seat < 0) return {};
    return opponent_.GetTokenStats(manager->BoardSnapshot(), seat, diceResult);
}

TokenScript* AIManager::GetBestTokenToMove(const MovableTokensData& movableTokens, const PlayerScript& player,
                                           DiceNumber) {
    const InGameManager* manager = InGameManager::instance;
    const int seat = manager ? manager->SeatIndexOf(player) : -1;
    if (seat < 0) return nullptr;
    const auto id = opponent_.GetBestTokenToMove(movableTokens, manager->BoardSnapshot(), seat, App().Rng());
    return id ? player.tokens[*id].Get() : nullptr;
}

void AIManager::LearnPlayerAction(const MovableTokensData& movableTokens, const TokenScript& movedToken) {
    opponent_.LearnPlayerAction(movableTokens, movedToken.tokenId);
}

void AIManager::WriteActionParametrs() {
    auto& prefs = App().Prefs();
    prefs.SetString(kPrefsKey, opponent_.Parameters().ToJson());
    prefs.Save();
}

int AIManager::GetTokenDistance(const TokenScript& fromToken, const TokenScript& toToken) {
    return rules::BoardGeometry::RingDistance(fromToken.GetGlobalPos(), toToken.GetGlobalPos());
}
