#pragma once

#include "engine/scene/Behaviour.h"
#include "match/ai/ComputerOpponent.h"
#include "match/ai/MovableTokensData.h"
#include "match/rules/DiceNumber.h"

class PlayerScript;
class TokenScript;

// The computer opponent of the in-game template: loads the learned table from "AI_Data" when the
// template starts, answers the board's questions on its seats' tokens, learns from the moves of the
// seats played on this device and stores the table when the template goes away (the match is left).
// One per in-game template, reached through `instance`.
class AIManager : public engine::Behaviour {
public:
    static AIManager* instance;
    static constexpr const char* kPrefsKey = "AI_Data";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const ActionParameters& actionParameters() const { return opponent_.Parameters(); }
    MovableTokensData GetTokenStats(const PlayerScript& player, DiceNumber diceResult) const;
    // The token to move, or null when the situations hold none.
    TokenScript* GetBestTokenToMove(const MovableTokensData& movableTokens, const PlayerScript& player,
                                    DiceNumber diceResult);
    void LearnPlayerAction(const MovableTokensData& movableTokens, const TokenScript& movedToken);
    void WriteActionParametrs();
    static int GetTokenDistance(const TokenScript& fromToken, const TokenScript& toToken);

private:
    ComputerOpponent opponent_;
    bool loaded_ = false;  // the table was read, so leaving the template stores it
};
