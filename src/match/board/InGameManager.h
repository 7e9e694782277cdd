#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/net/RequestType.h"
#include "core/records/MatchDetails.h"
#include "core/ui/MainMenuScreens.h"
#include "engine/app/Signal.h"
#include "engine/render/SpriteRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/time/Task.h"
#include "match/board/TokenPos.h"
#include "match/board/WayPoint.h"
#include "match/results/TableLeaver.h"
#include "match/rules/BoardState.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
struct PlayerList;
class PlayerScript;
class TokenScript;

// The match controller of the in-game template, on its root: sets the board up once from the match
// record (seats, colours, paths), runs the turn switch of matches played on this device, answers the
// position questions of the seats, lays out tokens that share a square and collects the finishers.
// One per in-game template, reached through `instance`; the template's scene data fills the fields.
class InGameManager : public engine::Behaviour {
public:
    using UpdateBalance = engine::Signal<const std::string&>;

    static InGameManager* instance;
    static inline engine::Ref<PlayerScript> targetPlayerForGift;  // the seat a gift is aimed at
    // The spendable balance after the in-match "/login" refresh.
    static inline UpdateBalance UpdateBalanceEvent;

    std::array<engine::Ref<PlayerScript>, 4> playersScript;  // by seat index; empty once removed
    std::array<engine::SpriteRef, 4> tokenSprites;           // per colour
    std::array<engine::SpriteRef, 4> leftPlayerSprites;      // per colour
    std::array<engine::SpriteRef, 4> player_score_sprite;    // per colour
    std::array<engine::SpriteRef, 4> defaultboardSprites;    // per chosen colour
    std::array<engine::SpriteRef, 4> playerProfileSprites;   // per colour
    std::vector<engine::SpriteRef> userNameSprites;          // name plate per board theme
    std::array<engine::Ref<engine::Node>, 4> playerBoardUI;  // seat panels, by seat index
    std::array<engine::Ref<engine::Node>, 4> playerBoardscore_text;
    engine::Ref<engine::SpriteRenderer> board;
    engine::Ref<engine::SpriteRenderer> background;
    std::array<engine::Ref<engine::Node>, 4> childWayPoint;  // home columns by quadrant
    engine::Ref<engine::Node> mainWayPoints;
    engine::Ref<engine::Node> UiPosRef;
    engine::Ref<engine::Node> Ui_score_PosRef;
    engine::Ref<engine::Node> tokensHorizontalPosTemplate;
    engine::Ref<engine::Node> tokensVerticalPosTemplate;
    engine::Ref<engine::Node> tokenAnimation;  // shown for 2 s when a token reaches home
    engine::Ref<engine::Text> room_is_timer;
    bool isBoardInitialised = false;
    engine::Ref<PlayerScript> myPlayerObject;
    TokenPos tokenPos;
    bool isfirstgame = false;  // the next offline turn is the first
    engine::Ref<PlayerScript> currentPlayer;
    bool isGameEnded = false;
    bool isBotWinner = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init(MatchDetails& matchDetails);
    PlayerScript* GetPlayerObject(const std::string& id) const;
    PlayerScript* GetMyPlayerObject();
    const std::array<engine::Ref<PlayerScript>, 4>& GetAllPlayers() const { return playersScript; }
    engine::SpriteRef GetPlayerProfileBg(BoardColors colorName) const;
    PlayerScript* GetCurrentPlayer() const { return currentPlayer.Get(); }
    const MatchDetails& GetMatchDetails() const;
    bool IsOfflineMode() const;  // OFFLINE or LOCAL_PLAYER

    // Starts the turn switch (a task): the same seat again, or the next one; online the seat of the user.
    void WaitAndSwitchTurn(bool isPlayAgain, const std::string& userIdWhosTurn);
    std::vector<TokenScript*> GetTokensAtPos(int globalPos) const;
    void OnPlayerWin(const std::string& playerId);
    void ShowTokenWinAnimation();
    // Lays out the tokens sharing squares 0.1 s from now.
    void WaitAndAdjustTokens();
    void ManagePlayersOnSamePos();
    // Asks for the result screen 2 s from now; a second ask within the wait changes nothing.
    void ShowWinnerScreen();
    // Shows the result screen unless it is showing.
    void ShowWinning();
    // Ends the match: the connection is reset and every seat stops.
    void StopGame();
    void LoadMainMenu(MainMenuScreens screens);
    // Leaves the table for the menu screen `screens` (a task); every exit of the match comes here.
    void WaitAndLeaveTable(MainMenuScreens screens);

    // The positions of the scene's seats and tokens, for the computer opponent and the stacks.
    rules::BoardState BoardSnapshot() const;
    // Seat index of a seat of this board, -1 for none.
    int SeatIndexOf(const PlayerScript& seat) const;

    // The online sync (InGameManager_Online.cpp): the match server's events, each its argument list as
    // JSON text. Bad data changes nothing.
    void OnPlayerDataFound(const std::string& serverResponse);
    void OnMatchStartCountDownFound(const std::string& serverResponse);
    void OnPlayerTurnCountDownFound(const std::string& serverResponse);
    void OnDiceResultFound(const std::string& serverResponse);
    void OnTokenMoveEventFound(const std::string& serverResponse);
    void OnMessageFound(const std::string& serverResponse);
    void OnBotFound(const std::string& serverResponse);
    void ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                            const std::string& title, const std::string& desc);
    bool IsBotWinner() const { return isBotWinner; }
    bool IsGameEnded() const { return isGameEnded; }
    // The balance refresh through "/login" each time the board is set up.
    void FetchUserData();
    void OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                               bool isShowErrorMessage, const std::string& errorMessage);
    // Moves every token of a seated player to the server's snapshot.
    void SyncTokenPos();

private:
    void InitializeBoard();
    // entries: the player list entry of each seat (rules::Seating), -1 for a removed seat.
    void SeatPlayers(const std::array<int, 4>& entries);
    void PlaceBackgroundAndPanels();
    void FillPlayersForThisDevice();
    std::vector<WayPoint> GetWayPoint(int seat) const;
    PlayerScript* GetNextTurn();
    engine::Task SwitchTurnTask(bool isPlayAgain, std::string userIdWhosTurn);
    void AddServerWinner(const std::string& userId);
    void StartOnlineMatch(const PlayerList& list);
    void ReadPlayerData(const PlayerList& list);

    MatchDetails* matchDetails_ = nullptr;  // the application state's record, for this template's life
    TableLeaver tableLeaver_;
    bool waitingTimedOut_ = false;  // the server's waiting time-out was handled
};
