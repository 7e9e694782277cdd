// The match controller's side of an online match: the server seats the players, gives the turn, keeps
// lives and token positions and names the winners; these handlers follow it and replay everybody
// else's dice and moves. Every handler reads its event first and changes nothing when it cannot.
#include <algorithm>

#include "core/net/GameConstant.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/RequestText.h"
#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "match/board/BoardLinks.h"
#include "match/board/InGameManager.h"
#include "match/board/PlayerScript.h"
#include "match/board/TokenScript.h"
#include "match/rules/BoardGeometry.h"
#include "match/sync/InMatchLoginReply.h"
#include "match/sync/MatchEventReader.h"
#include "match/sync/MatchSyncLinks.h"
#include "match/sync/PlayerListReader.h"
#include "match/ui/ChatAndGiftDisplay.h"

namespace {

constexpr double kWaitingTimeOutLeave = 2;  // seconds from the waiting time-out to leaving the table
constexpr double kLongestTurnShown = 600;   // seconds; a larger turn timer is shown as this
constexpr int kHomePos = TokenScript::END_POS;

// The dice and move handlers compare an event's player with this id and drop the local player's
// own, so only other seats are replayed. The details are read afresh on each call, so a login
// reply that replaced them counts at once.
std::string OwnUserId() { return BoardLinks::Current().GetPlayerPersonalDetails().userId; }

}  // namespace

// The socket state, not the list alone, decides what a list may do: while waiting it fills the
// waiting room or starts the match, while running it refreshes the board, and in any other state
// only a winner counts. Start and Running go on to the refresh and the turn below the switch; the
// other two return early.
void InGameManager::OnPlayerDataFound(const std::string& serverResponse) {
    const auto list = PlayerListReader::Read(serverResponse);
    if (!list) {
        App().Log().Error("player list ignored: not a list");
        return;
    }
    MatchSyncLinks& sync = MatchSyncLinks::Current();
    PlayerListUse use = PlayerListUse::WinnerOnly;
    const SocketState state = sync.MatchClientState();
    if (state == SocketState::WaitingForOpponent)
        use = list->Starts() ? PlayerListUse::Start : PlayerListUse::Waiting;
    else if (state == SocketState::Game_Running) use = PlayerListUse::Running;
    // The check gets two facts about the board, whether a user id has a seat and how many rows the
    // position snapshot has, so it can judge the list against what the handler would touch.
    const PlayerList::Board board{[this](const std::string& id) { return GetPlayerObject(id) != nullptr; },
                                  tokenPos.playerTokenPosData.size()};
    // This check comes before the first change, because the code after it dereferences optional
    // fields such as userId without testing them. A rejected list leaves the match as it was.
    if (const auto fault = list->Fault(use, board)) {
        App().Log().Error("player list ignored: " + *fault);
        return;
    }
    const ServerPlayer* winner = list->FirstWinner();
    // A winner before the board exists has no match to win; a start list's winner counts once the
    // start has made the board.
    if (winner && use != PlayerListUse::Start) AddServerWinner(*winner->userId.value);
    switch (use) {
        case PlayerListUse::WinnerOnly: return;
        case PlayerListUse::Waiting:
            if (sync.WaitingRoomAlive()) {
                sync.WaitingRoomShowPlayers(serverResponse);
                sync.WaitingRoomShowMessage("Waiting For Opponent");
            }
            return;
        case PlayerListUse::Start:
            if (sync.WaitingRoomAlive()) {
                sync.WaitingRoomShowPlayers(serverResponse);
                sync.WaitingRoomShowMessage("Waiting For Opponent");
            }
            // This must come before the winner and before ReadPlayerData: AddServerWinner refuses
            // a winner until the board is initialised, and ReadPlayerData finds seats by user id.
            StartOnlineMatch(*list);
            if (winner) AddServerWinner(*winner->userId.value);
            break;
        case PlayerListUse::Running: break;
    }
    // Lives, scores and positions are refreshed before the turn is handed on. The false says that
    // the turn isn't simply repeated; the id from the server names who plays next.
    ReadPlayerData(*list);
    WaitAndSwitchTurn(false, list->TurnUserId());
}

// The server may name the same winner in several lists. The id is stored once, in order of
// arrival, but the winner screen is asked for on each call.
void InGameManager::AddServerWinner(const std::string& userId) {
    if (!isBoardInitialised || !matchDetails_) {
        App().Log().Error("winner before the match started ignored");
        return;
    }
    if (!matchDetails_->winnersList) matchDetails_->winnersList.emplace();
    auto& winners = *matchDetails_->winnersList;
    if (std::find(winners.begin(), winners.end(), userId) == winners.end()) winners.push_back(userId);
    ShowWinnerScreen();
}

// Needs a list with at least one player, whose id, name, picture address and score are present,
// and a first player with a table id; OnPlayerDataFound checks the list before calling. It turns
// the list into the match record, starts the pictures' downloads, stores the record and builds the
// board from it.
void InGameManager::StartOnlineMatch(const PlayerList& list) {
    BoardLinks& links = BoardLinks::Current();
    MatchSyncLinks::Current().MatchClientSetTableId(*list.players.front().tableId.value);
    MatchDetails& md = links.GetMatchDetails();
    std::vector<PlayerDetails> players;
    for (const ServerPlayer& p : list.players) {
        PlayerDetails player;
        player.userId = *p.userId.value;
        player.userName = *p.userName.value;
        player.playerLife = p.Lives();
        player.profileUrl = *p.image.value;
        player.Score = *p.Score.value;
        // The flag is optional: when the server leaves it out, the record keeps its default. Any
        // count above zero means true.
        if (p.isOneKill.value) player.isOneKill = *p.isOneKill.value > 0;
        players.push_back(std::move(player));
    }
    md.playerDetails = std::move(players);
    for (const PlayerDetails& player : *md.playerDetails)
        player.DownLoadIMage({}, [board = engine::Ref<InGameManager>(this),
                                  id = player.userId](std::shared_ptr<const engine::Texture> picture) {
            // The picture arrives after the seats copied the record, which may have been rebuilt
            // meanwhile: it goes to whoever holds the id now, in the record and on the board.
            PlayerDetails* holder = BoardLinks::Current().GetMatchDetails().GetPlayerDetails(id);
            // A picture that the record already holds is kept, but the seat is given the new one
            // either way. The record takes a copy of the pointer because the seat's call moves it
            // away.
            if (holder && !holder->profileImage) holder->profileImage = picture;
            if (PlayerScript* seat = board ? board->GetPlayerObject(id) : nullptr)
                seat->UpdatedPlayerProfile(std::move(picture));
        });
    // The record is stored before Init, so code that asks BoardLinks for the match during the
    // start finds the new players. The searching screen closes last, once the board stands.
    links.SetMatchDetails(md);
    Init(md);
    MatchSyncLinks::Current().CloseSearchingScreen();
}

// Seats are found by user id, but snapshot rows follow the list's order, so row i belongs to the
// list's player i and not to seat i. Tokens aren't moved here; SyncTokenPos later applies what
// this stores.
void InGameManager::ReadPlayerData(const PlayerList& list) {
    auto& snapshot = tokenPos.playerTokenPosData;
    for (size_t i = 0; i < list.players.size(); ++i) {
        const ServerPlayer& p = list.players[i];
        PlayerScript* seat = GetPlayerObject(*p.userId.value);
        if (seat) {
            if (p.isOneKill.value) seat->SetIsOneKill(*p.isOneKill.value > 0);
            if (seat->myscore) seat->myscore->SetText(*p.Score.value);
            seat->UpdateLife(p.Lives());
        }
        // A player who has left is marked on the board, and the snapshot row keeps its last
        // contents because the loop moves on before writing it.
        if (!p.IsActive()) {
            if (seat) seat->OnPlayerLeft();
            continue;
        }
        if (i >= snapshot.size()) continue;
        PlayerTokenData& entry = snapshot[i];
        entry.userId = *p.userId.value;
        const auto& tokens = *p.fourToken.value;
        // A list with more tokens than the row has places is not stored in part: the row gets its
        // new user id but keeps its positions.
        if (tokens.size() > entry.tokenPos.size()) continue;
        for (size_t k = 0; k < tokens.size(); ++k) {
            const int id = *tokens[k].tokenIndex.value, pos = *tokens[k].position.value;
            // Out-of-range values keep what the snapshot held.
            if (id < 0 || id >= rules::BoardGeometry::kTokensPerSeat || pos < 0 || pos > kHomePos) continue;
            // The place k is just the order of arrival; the token's own index travels with the
            // position. If token 2 comes first with position 7, place 0 holds {2, 7}, and
            // SyncTokenPos hands the 7 to token 2.
            entry.tokenPos[k] = {id, pos};
        }
    }
}

// Brings the tokens on the board into line with the snapshot that ReadPlayerData filled. A row
// whose user id has no seat is skipped, and a seat that has left gets its left marks again instead
// of positions.
void InGameManager::SyncTokenPos() {
    for (const PlayerTokenData& entry : tokenPos.playerTokenPosData) {
        PlayerScript* seat = GetPlayerObject(entry.userId);
        if (!seat) continue;
        if (seat->IsLeft()) {
            seat->OnPlayerLeft();
            continue;
        }
        const size_t count = std::min(seat->tokens.size(), entry.tokenPos.size());
        for (size_t k = 0; k < count; ++k) {
            const TokenPosData& data = entry.tokenPos[k];
            // The stored id, not k, indexes the seat's tokens below, so it needs its own range
            // check.
            if (data.tokenId < 0 || data.tokenId >= static_cast<int>(seat->tokens.size())) continue;
            if (TokenScript* token = seat->tokens[data.tokenId].Get()) token->ValidatePos(data.tokenPos);
        }
    }
}

// Counts only while the waiting room is open. A positive value is shown as the server's own text;
// zero or less ends the wait, and the table is left once.
void InGameManager::OnMatchStartCountDownFound(const std::string& serverResponse) {
    MatchSyncLinks& sync = MatchSyncLinks::Current();
    if (!sync.WaitingRoomAlive()) return;
    const auto seconds = MatchEventReader::Countdown(serverResponse);
    if (!seconds) return;
    if (seconds->value > 0) {
        sync.WaitingRoomShowRemainingTime(seconds->text);
        return;
    }
    if (waitingTimedOut_) return;  // the server may repeat its time-out; the table is left once
    waitingTimedOut_ = true;
    sync.WaitingRoomShowMessage("Opponent waiting time out.");
    sync.MatchClientLeaveTable();
    // In a tournament a time-out of 0 promises the round to the waiting player, while -1 doesn't.
    // In the other modes both values take the timed exit below.
    const bool walkOver = GetMatchDetails().gameMode == GameMode::TOURNAMENT && seconds->value > -1;
    if (walkOver) {
        // On this path the table screen is left only from the OK callback, so the message can be
        // read first. The message may outlive the board, hence the reference that is tested before
        // use.
        sync.ShowMessage(
            "Opponent not found, but don't worry you will be considered as a winner for this round.",
            [self = engine::Ref<InGameManager>(this)] {
                if (self) self->LoadMainMenu(MainMenuScreens::LudoMenu);
            },
            "OK");
        return;
    }
    Invoke("LeaveAfterWaitingTimeOut", kWaitingTimeOutLeave,
           [this] { LoadMainMenu(MainMenuScreens::LudoMenu); });
}

// The event's seconds go to the seat whose turn it is here, whatever player the server meant. The
// clamp turns -3 into 0 and 700 into 600 before the seat's bar and dice see them.
void InGameManager::OnPlayerTurnCountDownFound(const std::string& serverResponse) {
    const auto seconds = MatchEventReader::Countdown(serverResponse);
    if (!seconds || !currentPlayer) return;
    currentPlayer->ShowRemainingTime(static_cast<float>(std::clamp(seconds->value, 0.0, kLongestTurnShown)));
}

// The face comes from the server, so the seat shows this roll instead of making its own. An
// unreadable event, the own id or an unknown id changes nothing.
void InGameManager::OnDiceResultFound(const std::string& serverResponse) {
    const auto roll = MatchEventReader::DiceResult(serverResponse);
    if (!roll || roll->userId == OwnUserId()) return;
    if (PlayerScript* seat = GetPlayerObject(roll->userId)) seat->OnDiceRollEventFound(roll->face);
}

void InGameManager::OnTokenMoveEventFound(const std::string& serverResponse) {
    const auto move = MatchEventReader::TokenMoveResult(serverResponse);
    if (!move || move->userId == OwnUserId()) return;
    if (PlayerScript* seat = GetPlayerObject(move->userId))
        seat->OnTokenMoveEventFound(move->tokenIndex, move->face);
}

void InGameManager::OnMessageFound(const std::string& serverResponse) {
    const auto message = MatchEventReader::ChatMessage(serverResponse);
    if (message) ChatAndGiftDisplay::ShowReceived(message->from, message->to, message->title, message->desc);
}

// Each event overwrites the flag, so an answer other than yes clears it again.
// PlayerScript::GetDiceNumber passes it to the dice roller.
void InGameManager::OnBotFound(const std::string& serverResponse) {
    isBotWinner = MatchEventReader::SaysYes(serverResponse);
}

void InGameManager::ShowMessageAndChat(const std::string& senderId, const std::string& receiverId,
                                       const std::string& title, const std::string& desc) {
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts(senderId, receiverId, title, desc);
}

// Logs in again during the match to refresh the player's details, above all the coin balance. The
// reply may come after the board is gone, so the callback tests its reference before it passes the
// reply on.
void InGameManager::FetchUserData() {
    const PlayerPersonalDetails player = BoardLinks::Current().GetPlayerPersonalDetails();
    const LoginData body = LoginData::ForPlayer(player, App().Device().UniqueId());
    MatchSyncLinks::Current().SendLogin(RequestBody(body), [self = engine::Ref<InGameManager>(this)](
                                                               RequestType type, const std::string& reply,
                                                               bool showError, const std::string& error) {
        if (self) self->OnServerResponseFound(type, reply, showError, error);
    });
}

// Drops a reply of another type, one with an error text and an empty one before parsing. The
// unnamed flag has no effect here.
void InGameManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse, bool,
                                          const std::string& errorMessage) {
    if (requestType != RequestType::Login || !errorMessage.empty() || serverResponse.empty()) return;
    const InMatchLoginReply reply(serverResponse);
    if (!reply.Accepted()) return;
    // The reply is written over a copy of the current details, which then replaces them whole. The
    // balance event comes last, so its listeners find the new details already stored.
    PlayerPersonalDetails player = BoardLinks::Current().GetPlayerPersonalDetails();
    reply.CopyInto(player);
    MatchSyncLinks::Current().SetPlayerPersonalDetails(player);
    UpdateBalanceEvent.Raise(player.coins);
}
