/*
 * Drives a match on the board from set-up to the list of finishers. Start takes the match record
 * and, for matches on this device, fills in the players and calls Init, which sets the board up
 * once and starts the first turn. From then on each WaitAndSwitchTurn runs a delayed task that
 * resets the seats and starts one of them. The seat array is the shared state: removed seats are
 * empty entries, so loops over it test each one. Token layout works from a snapshot of the same
 * seats.
 */
#include "match/board/InGameManager.h"

#include <algorithm>

#include "core/native/FireBaseAnalyticsIntegration.h"
#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "match/board/BoardLinks.h"
#include "match/board/BoardSound.h"
#include "match/board/BoardSquares.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/rules/BoardGeometry.h"
#include "match/rules/Seating.h"
#include "match/rules/TokenStacks.h"
#include "match/rules/TurnOrder.h"

using rules::BoardGeometry;

InGameManager* InGameManager::instance = nullptr;

namespace {
constexpr double kBoardCoverDelay = 1;     // seconds before the board cover goes
constexpr double kTokenHomeShown = 2;      // seconds the token-home animation shows
constexpr double kAdjustDelay = 0.1;       // seconds from a turn's end to the re-layout
constexpr double kWinnerScreenDelay = 2;   // seconds from the last finisher to the result screen
constexpr float kBackgroundMargin = 1.2f;  // the background covers the view by 20% more
}  // namespace

void InGameManager::Awake() { instance = this; }

// Clears the pointer only if it is still this object, so a newer manager that has already
// registered itself stays reachable.
void InGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InGameManager::Start() {
    BoardLinks& links = BoardLinks::Current();
    if (room_is_timer && !links.IsTimerGame())
        if (engine::Node* parent = room_is_timer->GetNode().Parent()) parent->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->StopbgSound();
    if (tokenAnimation) tokenAnimation->SetActive(false);
    // Keeps a pointer to the application state's record, not a copy, so the player list and
    // winners written here land in that record.
    matchDetails_ = &links.GetMatchDetails();
    // Drops the finishers of an earlier match; InitializeBoard puts an empty list in place later.
    matchDetails_->winnersList.reset();
    tokenPos = TokenPos::ForPlayers(matchDetails_->numberOfPlayers);
    links.SetIsLoadingFirstTime(false);
    PlaceBackgroundAndPanels();

    auto& analytics = App().Outside().analytics;
    // The two modes played on this device have their players at hand and call Init right away. The
    // other modes only log the start here.
    switch (matchDetails_->gameMode) {
        case GameMode::OFFLINE:
            FillPlayersForThisDevice();
            Init(*matchDetails_);
            analytics.LogEvent(FireBaseAnalyticsIntegration::PracticeMode,
                               {{FireBaseAnalyticsIntegration::Comp_play_start, ""}});
            break;
        case GameMode::LOCAL_PLAYER:
            FillPlayersForThisDevice();
            Init(*matchDetails_);
            break;
        case GameMode::ONLINE:
            analytics.LogEvent(FireBaseAnalyticsIntegration::Online_Multiplayer,
                               {{FireBaseAnalyticsIntegration::Online_Multiplayer_Start, ""}});
            break;
        case GameMode::PlAY_WITH_FRIENDS:
        case GameMode::TOURNAMENT:
            analytics.LogEvent(FireBaseAnalyticsIntegration::Play_With_Friends,
                               {{FireBaseAnalyticsIntegration::With_Friends_Start, ""}});
            break;
    }
}

// Makes the player list for a match without a server. Entry 0 is the local user with the real id;
// the others get made-up ids from i - 100, so four players have the user's id, -99, -98 and -97.
// With too few entered names, entry 2 becomes "Player 3".
void InGameManager::FillPlayersForThisDevice() {
    MatchDetails& md = *matchDetails_;
    const bool practice = md.gameMode == GameMode::OFFLINE;
    const std::vector<std::string> names = BoardLinks::Current().PlayersName();
    // The clamp keeps the list between 2 and 4 entries, whatever the record says.
    const int count = std::clamp(md.numberOfPlayers, 2, BoardGeometry::kSeats);
    std::vector<PlayerDetails> players(count);
    for (int i = 0; i < count; ++i) {
        players[i].userId =
            i == 0 ? BoardLinks::Current().GetPlayerPersonalDetails().userId : std::to_string(i - 100);
        if (practice) players[i].userName = i == 0 ? "You" : "CPU_" + std::to_string(i);
        else
            players[i].userName =
                i < static_cast<int>(names.size()) ? names[i] : "Player " + std::to_string(i + 1);
    }
    md.playerDetails = std::move(players);
}

// Before the record has been taken in Start or Init, the answer comes from the application state.
const MatchDetails& InGameManager::GetMatchDetails() const {
    return matchDetails_ ? *matchDetails_ : BoardLinks::Current().GetMatchDetails();
}

bool InGameManager::IsOfflineMode() const {
    const GameMode mode = GetMatchDetails().gameMode;
    return mode == GameMode::OFFLINE || mode == GameMode::LOCAL_PLAYER;
}

// May be called again: the record pointer is replaced, but the board is set up only the first
// time.
void InGameManager::Init(MatchDetails& matchDetails) {
    matchDetails_ = &matchDetails;
    if (!isBoardInitialised) {
        isfirstgame = true;
        InitializeBoard();
    }
    BoardLinks& links = BoardLinks::Current();
    if (IsOfflineMode()) {
        // The local seat is set as current before the switch, and isfirstgame is still true, so
        // GetNextTurn gives both to the turn order rule for the opening turn.
        currentPlayer = GetMyPlayerObject();
        WaitAndSwitchTurn(false, "");
    }
    if (links.MatchClientAlive()) links.MatchClientSetGameRunning();
    links.FetchUserData();
}

void InGameManager::InitializeBoard() {
    isBoardInitialised = true;
    MatchDetails& md = *matchDetails_;
    // Masking with 3 keeps the colour a valid index, 0 to 3, into the four-entry sprite arrays.
    const int chosen = static_cast<int>(md.userChoosenColor) & 3;
    if (board) board->sprite = defaultboardSprites[chosen];

    std::vector<std::string> ids;
    if (md.playerDetails)
        for (const auto& p : *md.playerDetails) ids.push_back(p.userId);
    const int local =
        rules::Seating::LocalIndex(ids, BoardLinks::Current().GetPlayerPersonalDetails().userId);
    const auto present = rules::Seating::PresentSeats(md.numberOfPlayers, !IsOfflineMode(), local);
    const auto entries = rules::Seating::SeatEntries(present, local, static_cast<int>(ids.size()));
    engine::Scene& scene = App().GetScene();
    for (int seat = 0; seat < BoardGeometry::kSeats; ++seat) {
        // A seat stays only if it is present and has a player list entry. Otherwise its player
        // object, panel and score text all go, and the reference is reset so that later loops skip
        // it.
        if (present[seat] && entries[seat] >= 0) continue;
        if (PlayerScript* p = playersScript[seat].Get()) p->DestroyPlayerObject();
        playersScript[seat].Reset();
        if (playerBoardUI[seat]) scene.Destroy(*playerBoardUI[seat]);
        if (playerBoardscore_text[seat]) scene.Destroy(*playerBoardscore_text[seat]);
    }
    md.winnersList = std::vector<std::string>{};
    // Seating comes before SetMatchDetails because it writes each player's board colour into the
    // record being stored.
    SeatPlayers(entries);
    BoardLinks::Current().InGameWaitAndDestroyGameHidePanel(kBoardCoverDelay);
    BoardLinks::Current().SetMatchDetails(md);
}

void InGameManager::SeatPlayers(const std::array<int, 4>& entries) {
    MatchDetails& md = *matchDetails_;
    const int chosen = static_cast<int>(md.userChoosenColor) & 3;
    for (int seat = 0; seat < BoardGeometry::kSeats; ++seat) {
        PlayerScript* p = playersScript[seat].Get();
        if (!p) continue;
        // The index is valid because InitializeBoard has already emptied the seats whose entry is
        // -1.
        PlayerDetails& player = (*md.playerDetails)[entries[seat]];
        const int colour = BoardGeometry::SeatColor(chosen, seat);
        player.boardColor = static_cast<BoardColors>(colour);
        p->Init(player, tokenSprites[colour], BoardGeometry::SeatGlobalValue(seat), GetWayPoint(seat),
                static_cast<BoardColors>(colour), playerBoardUI[seat].Get(), leftPlayerSprites[colour],
                player_score_sprite[colour], playerBoardscore_text[seat].Get());
        // Quick mode hands the seat its path a second time, after Init, through its own setter.
        if (md.isQuickMode) p->SetQiuckModeWayPoint(GetWayPoint(seat));
    }
}

std::vector<WayPoint> InGameManager::GetWayPoint(int seat) const {
    std::array<const engine::Node*, 4> columns{};
    for (int q = 0; q < 4; ++q) columns[q] = childWayPoint[q].Get();
    if (!mainWayPoints) return {};
    return BoardSquares::PathOfSeat(*mainWayPoints, columns, seat);
}

// Scales the background to cover the camera's view. With an orthographic size of 5 the view is 10
// units high; in a 1080 by 1920 window it is 5.625 wide, so a background 5 units wide gets an x
// scale of 5.625 / 5 * 1.2 = 1.35. The sizes are tested first because they are divisors.
void InGameManager::PlaceBackgroundAndPanels() {
    const engine::Camera* camera = engine::Camera::Main(App().GetScene());
    if (background && camera && background->size.x > 0 && background->size.y > 0) {
        const auto& view = App().View();
        const float height = 2 * camera->orthographicSize;
        const float width =
            height * static_cast<float>(view.WindowWidth()) / static_cast<float>(view.WindowHeight());
        background->GetNode().SetLocalScale({width / background->size.x * kBackgroundMargin,
                                             height / background->size.y * kBackgroundMargin});
    }
    engine::Scene& scene = App().GetScene();
    // Moves item i to where marker i stands, then destroys the marker parent, which has no further
    // use. The positions must be read before that.
    auto place = [&](std::array<engine::Ref<engine::Node>, 4>& items, engine::Ref<engine::Node>& refs) {
        if (!refs) return;
        for (int i = 0; i < 4; ++i)
            if (items[i] && refs->GetChild(i)) items[i]->SetPosition(refs->GetChild(i)->Position());
        scene.Destroy(*refs);
    };
    place(playerBoardUI, UiPosRef);
    place(playerBoardscore_text, Ui_score_PosRef);
}

PlayerScript* InGameManager::GetPlayerObject(const std::string& id) const {
    for (const auto& p : playersScript)
        if (p && p->playerDetails.userId == id) return p.Get();
    return nullptr;
}

// The seat is remembered once found. While no seat has the user's id, each call searches again.
PlayerScript* InGameManager::GetMyPlayerObject() {
    if (!myPlayerObject)
        myPlayerObject = GetPlayerObject(BoardLinks::Current().GetPlayerPersonalDetails().userId);
    return myPlayerObject.Get();
}

engine::SpriteRef InGameManager::GetPlayerProfileBg(BoardColors colorName) const {
    return playerProfileSprites[static_cast<int>(colorName) & 3];
}

int InGameManager::SeatIndexOf(const PlayerScript& seat) const {
    for (int i = 0; i < BoardGeometry::kSeats; ++i)
        if (playersScript[i].Get() == &seat) return i;
    return -1;
}

void InGameManager::WaitAndSwitchTurn(bool isPlayAgain, const std::string& userIdWhosTurn) {
    StartCoroutine(SwitchTurnTask(isPlayAgain, userIdWhosTurn));
}

// The user id is taken by value because the task goes on after the caller has returned; a
// reference could dangle after the first wait.
engine::Task InGameManager::SwitchTurnTask(bool isPlayAgain, std::string userIdWhosTurn) {
    const bool offline = IsOfflineMode();
    co_await engine::WaitForSeconds{offline ? GameConstant::TURN_SWITCH_DELAY_OFFLINE
                                            : GameConstant::TURN_SWITCH_DELAY_ONLINE};
    // Every seat is reset before one is started, so no earlier turn stays open beside the new one.
    for (const auto& p : playersScript)
        if (p) p->ResetTurn();
    // Online the given user id decides and isPlayAgain is not looked at. Offline, playing again
    // simply leaves currentPlayer as it is.
    if (!offline) currentPlayer = GetPlayerObject(userIdWhosTurn);
    else if (!isPlayAgain) currentPlayer = GetNextTurn();
    if (currentPlayer) currentPlayer->OnTurnStarted();
    if (offline) co_return;
    // Online only: after the turn has started and a further delay has passed, the tokens are
    // brought in line with the server's positions.
    co_await engine::WaitForSeconds{GameConstant::POS_VALIDATE_DELAY};
    SyncTokenPos();
}

// Finds the current seat's index by user id, -1 if there is none, and lets the turn order rule
// choose among the available seats. With no seat to choose it returns null, and SwitchTurnTask
// then starts no turn.
PlayerScript* InGameManager::GetNextTurn() {
    int current = -1;
    if (currentPlayer)
        for (int seat = BoardGeometry::kSeats - 1; seat >= 0; --seat)
            if (playersScript[seat] &&
                playersScript[seat]->playerDetails.userId == currentPlayer->playerDetails.userId) {
                current = seat;
                break;
            }
    std::array<bool, 4> available{};
    for (int seat = 0; seat < BoardGeometry::kSeats; ++seat)
        available[seat] = playersScript[seat] && playersScript[seat]->IsAvailable();
    const int next = rules::TurnOrder::NextSeat(current, isfirstgame, available);
    // Cleared only after NextSeat has read it, so just one choice counts as the first.
    isfirstgame = false;
    return next < 0 ? nullptr : playersScript[next].Get();
}

std::vector<TokenScript*> InGameManager::GetTokensAtPos(int globalPos) const {
    std::vector<TokenScript*> found;
    for (const auto& p : playersScript)
        if (p)
            for (const auto& t : p->tokens)
                if (t && t->GetGlobalPos() == globalPos) found.push_back(t.Get());
    return found;
}

// Adds a finisher once; reporting the same id again leaves the order as it was.
void InGameManager::OnPlayerWin(const std::string& playerId) {
    MatchDetails& md = *matchDetails_;
    if (!md.winnersList) md.winnersList.emplace();
    auto& winners = *md.winnersList;
    if (std::find(winners.begin(), winners.end(), playerId) == winners.end()) winners.push_back(playerId);
    // The match on this device is over when all but one have finished: the third finisher of four
    // players, or the first of two.
    if (IsOfflineMode() && static_cast<int>(winners.size()) >= std::clamp(md.numberOfPlayers, 2, 4) - 1)
        ShowWinnerScreen();
    // In practice the user may finish while computer seats still play, so the leave button is
    // shown at that point.
    if (md.gameMode == GameMode::OFFLINE &&
        playerId == BoardLinks::Current().GetPlayerPersonalDetails().userId)
        BoardLinks::Current().InGameToggleLeaveRoomButton(true);
}

void InGameManager::ShowWinnerScreen() {
    if (IsInvoking("ShowWinning")) return;
    Invoke("ShowWinning", kWinnerScreenDelay, [this] { ShowWinning(); });
}

void InGameManager::ShowTokenWinAnimation() {
    if (!tokenAnimation) return;
    tokenAnimation->SetActive(true);
    Invoke("HideTokenAnimation", kTokenHomeShown, [this] {
        if (tokenAnimation) tokenAnimation->SetActive(false);
    });
}

void InGameManager::WaitAndAdjustTokens() {
    Invoke("WaitAndAdjustTokens", kAdjustDelay, [this] { ManagePlayersOnSamePos(); });
}

// Copies the seats and tokens into plain rule data, so the rules need no scene objects. A removed
// seat or missing token keeps its default entry, which leaves the indexes the same as on the
// board.
rules::BoardState InGameManager::BoardSnapshot() const {
    rules::BoardState state;
    for (int seat = 0; seat < BoardGeometry::kSeats; ++seat) {
        const PlayerScript* p = playersScript[seat].Get();
        if (!p) continue;
        auto& s = state.seats[seat];
        s.present = true;
        s.globalValue = p->globalValue;
        s.quick = p->isQick;
        s.oneKill = p->isOneTokenKilled;
        s.finished = p->isPass;
        s.left = p->isLeft;
        s.sixesInRow = p->continuesSixAppearCount;
        for (int id = 0; id < BoardGeometry::kTokensPerSeat; ++id)
            if (const TokenScript* t = p->tokens[id].Get())
                s.tokens[id] = {t->currentPos, t->IsAtYardSpot(), t->_isTokenOnQuickModePath};
    }
    return state;
}

// Spreads tokens that share a square over the slots of a template. The group's first token gives
// the square, found through its owner's path, and the lane direction picks the horizontal or
// vertical template.
void InGameManager::ManagePlayersOnSamePos() {
    const auto groups = rules::TokenStacks::Groups(BoardSnapshot());
    for (const auto& group : groups) {
        const rules::TokenRef first = group.tokens.front();
        const PlayerScript& owner = *playersScript[first.seat];
        const auto& path = owner.GetWayPoint();
        const int pos = owner.tokens[first.token]->currentPos;
        const engine::Node* lanes =
            group.isOnHorizontalLane ? tokensHorizontalPosTemplate.Get() : tokensVerticalPosTemplate.Get();
        // currentPos counts from 1, so position 1 is path[0]. Positions off the path are passed
        // over, as is the group when its template is absent.
        if (pos < 1 || pos > static_cast<int>(path.size()) || !lanes) continue;
        const WayPoint& square = path[pos - 1];
        // Child n - 1 of the template holds the layout for n tokens, so three tokens use child 2
        // and its slots 0 to 2.
        const engine::Node* layout = lanes->GetChild(group.tokens.size() - 1);
        if (!layout) continue;
        for (size_t idx = 0; idx < group.tokens.size(); ++idx) {
            TokenScript* token = playersScript[group.tokens[idx].seat]->tokens[group.tokens[idx].token].Get();
            const engine::Node* slot = layout->GetChild(idx);
            // A token on the move is left alone, since placing it here would pull it off its way.
            if (!token || !slot || token->IsTokenMoving()) continue;
            // A copy of the template would stand at the square without rotation: each slot keeps its
            // offset from the template's origin.
            token->SetPos(square.pos + (slot->Position() - lanes->Position()));
            token->SetScale(slot->LocalScale().x);  // the token's own scale, under its seat
            const auto* sprite = slot->GetComponent<engine::SpriteRenderer>();
            // The slot's order is added to the square's base: order 2 on a square with layer 30
            // gives 32. A slot without a sprite adds 0.
            token->SetLayer((sprite ? sprite->sortingOrder : 0) + square.layer);
        }
    }
}
