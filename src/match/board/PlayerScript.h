#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/records/PlayerDetails.h"
#include "core/records/SettingsData.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "match/board/WayPoint.h"
#include "match/rules/DiceNumber.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class DiceScript;
class TokenScript;

// One seat of the board, on the seat's node: its player, four tokens, path, dice and panel. It runs the
// seat's part of a turn (turn start, dice result, the movable test and the choice of token, turn end)
// and its finish, departure and quick-variant gate. Lives as long as the in-game template unless the
// player count removes the seat at set-up.
class PlayerScript : public engine::Behaviour {
public:
    PlayerDetails playerDetails;
    std::array<engine::Ref<TokenScript>, 4> tokens;  // by token id
    std::vector<WayPoint> wayPoints;                 // 57 elements
    std::vector<WayPoint> quickModeWayPoints;        // the same squares, for the quick variant
    engine::Ref<DiceScript> dice;
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Image> timerBar;  // fill 0..1
    engine::Ref<engine::Text> playerName;
    bool isPass = false;  // all four tokens home
    bool isLeft = false;
    DiceNumber diceResult = DiceNumber::ONE;
    int globalValue = 0;        // quadrant x 13
    int turnRemainingTime = 0;  // seconds
    engine::Ref<engine::Node> turnGlowAnimation;
    engine::Ref<engine::Node> leftImage;
    engine::Ref<engine::Node> messagePopUp;
    engine::Ref<engine::Node> Gate;  // shown while the quick-variant gate is closed
    engine::Ref<engine::Node> board_score_img;
    engine::Ref<engine::Node> playerUI;  // the seat panel
    std::vector<engine::Ref<engine::Image>> lifeImages;
    bool _isOffline = false;  // OFFLINE or LOCAL_PLAYER
    engine::Ref<engine::Text> myscore;
    engine::Ref<engine::Button> chat;
    bool isQick = false;
    bool isOneTokenKilled = false;  // the server reports a kill by this player (quick variant)
    int continuesSixAppearCount = 0;

    void Init(const PlayerDetails& playerData, const engine::SpriteRef& tokenSprite, int globalValueToAssign,
              std::vector<WayPoint> wayPointToAssign, BoardColors tokenColorIndex,
              engine::Node* belongingPlayerUI, const engine::SpriteRef& leftPlayerSprite,
              const engine::SpriteRef& Board_score_sprite, engine::Node* score_txt);
    void SetQiuckModeWayPoint(std::vector<WayPoint> getWayPointForQuickMode);
    const std::vector<WayPoint>& GetWayPoint() const;
    const std::vector<WayPoint>& GetQickModeWayPoints() const { return quickModeWayPoints; }
    int GetGlobalValue() const { return globalValue; }
    bool isQuickMode() const { return isQick; }
    const PlayerDetails& GetPlayerData() const { return playerDetails; }
    const std::array<engine::Ref<TokenScript>, 4>& GetAllTokens() const { return tokens; }
    bool IsLeft() const { return isLeft; }
    DiceScript* GetDice() const { return dice.Get(); }
    void UpdateLife(int lifeCount);
    void DestroyPlayerObject();
    // The player's downloaded picture: kept with the seat's player, for the result list, and shown on
    // every seat but the local player's, which shows the player's own picture.
    void UpdatedPlayerProfile(std::shared_ptr<const engine::Texture> picture);

    // Played on this device: the logged-in user's seat, or every seat of a pass-and-play match.
    bool IsMe() const;
    DiceNumber GetDiceNumber();
    void OnTurnStarted();
    void OnDiceNumberFound(DiceNumber diceNumber);
    void ToggleMovableToken(bool isShow);
    void OnTurnCompleted(bool isKilledAnyToken, bool isTokenPass, bool isTokenNotAvailableToMove);
    void ResetTurn();
    void ShowRemainingTime(float remainigTime);
    bool IsAvailable() const { return !isPass && !isLeft; }
    bool IsWon() const { return isPass; }
    bool IsTimeAvailableToPlay() const { return turnRemainingTime > 0; }
    void ToggleTurnGlowEffect(bool isShow);
    DiceNumber GetDiceResult() const { return diceResult; }
    // A forward move or a walk back runs on one of the seat's tokens.
    bool IsTokenMoving() const;

    void CheckIfWin();
    void OnPlayerWin();
    void OnPlayerLeft();
    void SetIsOneKill(bool isTrue);
    bool IsStillOnQuickModePath() const { return isQick && !isOneTokenKilled; }
    void StopGame();

    // Replays of another player's actions from the match server (PlayerScript_Online.cpp).
    void OnDiceRollEventFound(DiceNumber diceNumber);
    // Takes the face as this seat's dice result and moves token tokenId; an index outside the seat's
    // tokens moves nothing.
    void OnTokenMoveEventFound(int tokenId, DiceNumber diceNumber);
    // The local seat's gift button: gifts go to this seat; opens the Gift screen.
    void OnClickOnGift();
    void OnClickOnChat();

private:
    bool IsLocalUser() const;
    void SetUpPanel(engine::Node& panel);
    void ShowProfilePicture();
    std::string MobileLabel() const;
    void TestTokensAndChoose(DiceNumber diceNumber);
    engine::Task WaitForTokensAndTest(DiceNumber diceNumber);
    engine::Task WaitAndRollDice();

    SettingsData::OnChatChange::Connection chatListener_;
};
