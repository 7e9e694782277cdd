/*
 * Keeps the socket connection of an online match and carries traffic both ways. Handlers put most
 * server events into socketResponse, from which a repeating timer hands one per tick to
 * SocketLinks; requests wait in socketRequest for a second timer. socketState decides what a
 * connect means: a first join, a resume or neither. A lost connection starts WaitForReconnect,
 * which replaces the client until one connects or the tries run out. Friends' join requests,
 * approvals, open-room lists and the round clock skip the queue.
 */
#include "match/net/SocketController.h"

#include "core/net/GameConstant.h"
#include "engine/app/Application.h"
#include "engine/json/JsonText.h"
#include "engine/log/Logger.h"
#include "engine/scene/Scene.h"
#include "match/friends/Join_request_msg_data.h"
#include "match/friends/TableId.h"
#include "match/friends/onapporuve_success.h"
#include "match/net/DiceRequest.h"
#include "match/net/MatchPayloads.h"
#include "match/net/ReconnectData.h"
#include "match/net/SendMessageData.h"
#include "match/net/SocketLinks.h"
#include "match/net/TokenMoveRequest.h"
#include "match/net/connect_userdata.h"

SocketController* SocketController::instance = nullptr;
SocketController::OnTableIDFound SocketController::OnTableIDFOundEvent;

namespace {

// This and the next two name repeating timers, so Connect can ask whether one already runs and
// StopTimers can cancel the first two.
constexpr const char* kHandleResponse = "HandleSocketResponse";
constexpr const char* kSendRequest = "SendSocketRequest";
constexpr const char* kNetworkCheck = "WaitAndCheckInternetConnection";
// LeaveTable queues under this event name and SendQueuedLeaveTable searches the queue for it.
constexpr const char* kLeaveTable = "leftFromTable";

// Server events that wait in the queue, by name.
constexpr struct {
    const char* event;
    SocketEvetns kind;
} kQueuedEvents[] = {
    {"reconnect_attempt", SocketEvetns::RECONNECT_ATTEMPT},
    {"playerObject", SocketEvetns::PLAY_GAME},
    {"singlePlayerObj", SocketEvetns::SINGLE_PLAYER_OBJECT},
    {"startRoundWaiting", SocketEvetns::MATCH_MAKING_COUNT_DOWN},
    {"rollDiceTimer", SocketEvetns::ROLL_DICE_COUNT_DOWN},
    {"diceResult", SocketEvetns::ON_DICE_RESULT_FOUND},
    {"moveTokenResult", SocketEvetns::ON_TOKEN_MOVE_EVENT_FOUND},
    {"userReconnectMsg", SocketEvetns::ON_RECONNECTED},
    {"sendMessage", SocketEvetns::ON_MESSAGE_FOUND},
    {"getPrivateRoomDetails", SocketEvetns::ON_ROOM_DETAILS_FOUND},
    {"isBotWinner", SocketEvetns::IS_BOT_WINNER},
    {"onlinePlayerCount", SocketEvetns::ONLINE_PLAYER_COUNT},
    {"sessionMessage", SocketEvetns::SESSION_MESSAGE},
};

bool IsOnlineMode(GameMode mode) { return mode != GameMode::OFFLINE && mode != GameMode::LOCAL_PLAYER; }

}  // namespace

// A match played without the server needs no client: the component removes itself and instance is
// not set to it.
void SocketController::Awake() {
    if (!IsOnlineMode(SocketLinks::Current().GetMatchDetails().gameMode)) {
        App().GetScene().Destroy(*this);
        return;
    }
    instance = this;
}

void SocketController::Start() {
    // A controller that Awake turned away must not open a connection.
    if (instance != this) return;
    SocketLinks& links = SocketLinks::Current();
    // The table id is restored before connecting, because HandleConnect then asks to resume that
    // table and RequestForMatchStatus sends TABLE_ID.
    if (links.IsPreviousMatchTableFound()) SetTableId(links.GetMatchDetails().tableId);
    socketState = SocketState::NULL_;
    Connect();
    InvokeRepeating(kNetworkCheck, GameConstant::NETWORK_CHECK_DELAY, GameConstant::NETWORK_CHECK_DELAY,
                    [this] { WaitAndCheckInternetConnection(); });
}

void SocketController::Update() {
    if (App().GetInput().GetKeyDown("o")) StartReconnectProcedure();
}

void SocketController::OnDestroy() {
    // A controller that never became the current one must not clear the instance or the flags of
    // the one that did.
    if (instance != this) return;
    instance = nullptr;
    // A request left standing would take the next template's open-rooms reply for itself.
    SocketLinks& links = SocketLinks::Current();
    links.ClearOpenRoomsListRequest();
    links.ClearPlayWithFriendNotification();
    // Closed while it is no longer current, so its disconnect feeds nothing.
    if (std::unique_ptr<engine::SocketIoClient> client = std::move(socketManager)) client->Close();
}

// Starts a first connection. Both queue timers are started only if they are not running, so
// calling this again does not double them; after ResetConnection, which cancels them, it is what
// brings them back.
void SocketController::Connect() {
    socketState = SocketState::Connecting;
    if (!IsInvoking(kHandleResponse))
        InvokeRepeating(kHandleResponse, RESPONSE_READ_DELAY, RESPONSE_READ_DELAY,
                        [this] { HandleSocketResponse(); });
    if (!IsInvoking(kSendRequest))
        InvokeRepeating(kSendRequest, REQUEST_SEND_DELAY, REQUEST_SEND_DELAY,
                        [this] { SendSocketRequest(); });
    ReConnect();
}

// Replaces the client with a new one and opens it. Connect uses it for the first connection and
// WaitForReconnect for the later ones, so it leaves socketState to its callers.
void SocketController::ReConnect() {
    engine::SocketIoOptions options = engine::SocketIoOptions::FromSettings(App().Config());
    // The client's own reconnection is off because WaitForReconnect does the retrying; with both
    // on, two mechanisms would compete.
    options.reconnection = false;
    // Connecting waits for Open below, after the handlers are registered, so no early event is
    // missed.
    options.autoConnect = false;
    options.timeout = CONNECT_TIMEOUT;
    options.reconnectionDelayMax = 4;
    // The replaced client is closed, or it would connect later and speak for this player twice.
    std::unique_ptr<engine::SocketIoClient> previous = std::move(socketManager);
    socketManager = std::make_unique<engine::SocketIoClient>(App().Io(), App().Log(),
                                                             GameConstant::SOCKET_BASE_URL, options);
    RegisterHandlers(*socketManager);
    // Closed only after the new client has taken its place in socketManager, so the old one's
    // disconnect fails the comparison in RegisterHandlers and does not start another reconnect.
    if (previous) previous->Close();
    socketManager->Open();
}

void SocketController::RegisterHandlers(engine::SocketIoClient& client) {
    // A handler acts only while its client is the current one; `client` is compared, never used.
    auto on = [this, &client](const std::string& event, std::function<void(const nlohmann::json&)> act) {
        client.On(event, [this, current = &client, act = std::move(act)](const nlohmann::json& args) {
            if (socketManager.get() == current) act(args);
        });
    };
    // The identity goes out at once, while the event itself waits its turn in the queue for
    // HandleConnect.
    on("connect", [this](const nlohmann::json& args) {
        Enqueue(SocketEvetns::CONNECT, args);
        connect_send_userid_emit();
    });
    on("disconnect", [this](const nlohmann::json& args) { Enqueue(SocketEvetns::DISCONNECT, args); });
    // A first connection that fails would otherwise leave the waiting room up for good.
    on("connect_error", [this](const nlohmann::json&) {
        // In the ReConnecting state nothing is done here, as WaitForReconnect is already counting
        // and retrying.
        if (socketState == SocketState::Connecting) StartReconnectProcedure();
    });
    on("reconnect", [this](const nlohmann::json&) { connect_send_userid_emit(); });
    for (const auto& [event, kind] : kQueuedEvents)
        on(event, [this, kind = kind](const nlohmann::json& args) { Enqueue(kind, args); });
    // These four act as soon as they arrive instead of waiting in the queue, so they can overtake
    // queued events that came earlier.
    on("getPendingMatches", [this](const nlohmann::json& args) { getpendingmatches_responce_on(args); });
    on("receiveJoinRequest", [this](const nlohmann::json& args) { OnreceiveJoinRequest(args); });
    on("approveJoinRequest", [this](const nlohmann::json& args) { OnapproveJoinRequest(args); });
    on("roomRoundWaiting", [this](const nlohmann::json& args) { OnRoundClock(args); });
}

// Stores an event for HandleSocketResponse. The three connection events carry no data, which is
// later read as empty text; the others keep their whole argument list as JSON text.
void SocketController::Enqueue(SocketEvetns kind, const nlohmann::json& args) {
    SocketResponse response{kind, std::nullopt};
    const bool carriesData = kind != SocketEvetns::CONNECT && kind != SocketEvetns::DISCONNECT &&
                             kind != SocketEvetns::RECONNECT_ATTEMPT;
    // Invalid UTF-8 in an argument is replaced; the default error handler would throw from inside
    // the socket callback.
    if (carriesData) response.data = args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    socketResponse.push_back(std::move(response));
}

void SocketController::OnRoundClock(const nlohmann::json& args) {
    // The type is tested before the value is read, so neither "125" as text nor 12.5 gets through,
    // and a negative count is refused.
    if (!args.is_array() || args.empty() || !args[0].is_number_integer() || args[0].get<int64_t>() < 0) {
        App().Log().Error("match client: roomRoundWaiting without a whole number of seconds");
        return;
    }
    const int64_t seconds = args[0].get<int64_t>();
    // The parts are not padded: 125 seconds show as "2 : 5".
    SocketLinks::Current().SetRoundClock(std::to_string(seconds / 60) + " : " + std::to_string(seconds % 60));
}

// Handles one event per tick, in the order of arrival. Several events that arrive together are
// therefore spread over as many ticks.
void SocketController::HandleSocketResponse() {
    if (socketResponse.empty()) return;
    // Moved out and popped before it is handled, so code reached from here may clear or fill the
    // queue, as ResetConnection does, without touching the event in hand.
    const SocketResponse response = std::move(socketResponse.front());
    socketResponse.pop_front();
    const std::string data = response.data.value_or("");
    App().Log().Info("match client: event " + std::to_string(static_cast<int>(response.eventType)) +
                     " state " + std::to_string(static_cast<int>(socketState)) + " data " + data);
    SocketLinks& links = SocketLinks::Current();
    switch (response.eventType) {
        case SocketEvetns::CONNECT: HandleConnect(); break;
        case SocketEvetns::DISCONNECT: StartReconnectProcedure(); break;
        case SocketEvetns::PLAY_GAME:
            // Without a live match the event is dropped and socketState stays as it is.
            if (!links.MatchAlive()) break;
            // After a lost connection, the player data is the sign that the match is back: only
            // now does ReConnecting end and the message screen close. In a first join the state is
            // left alone here.
            if (socketState == SocketState::ReConnecting) {
                socketState = SocketState::Game_Running;
                links.CloseSocketMessageScreen();
            }
            links.OnPlayerDataFound(data);
            break;
        case SocketEvetns::MATCH_MAKING_COUNT_DOWN:
            if (links.MatchAlive()) links.OnMatchStartCountDownFound(data);
            break;
        case SocketEvetns::ROLL_DICE_COUNT_DOWN: links.OnPlayerTurnCountDownFound(data); break;
        case SocketEvetns::ON_DICE_RESULT_FOUND:
            if (links.MatchAlive()) links.OnDiceResultFound(data);
            break;
        case SocketEvetns::ON_TOKEN_MOVE_EVENT_FOUND:
            if (links.MatchAlive()) links.OnTokenMoveEventFound(data);
            break;
        case SocketEvetns::ON_RECONNECTED: HandleReconnected(data); break;
        case SocketEvetns::ON_MESSAGE_FOUND: links.OnMessageFound(data); break;
        case SocketEvetns::ON_ROOM_DETAILS_FOUND: links.OnRoomDataFound(data); break;
        case SocketEvetns::IS_BOT_WINNER: links.OnBotFound(data); break;
        case SocketEvetns::SESSION_MESSAGE: HandleSessionMessage(data); break;
        default: break;  // reconnect attempts, single-player objects, online counts: nobody here reads them
    }
}

// Decides what to ask for once connected. ReConnecting with a table id resumes that table;
// Connecting, or ReConnecting without one, starts afresh; in other states only the message screen
// is closed.
void SocketController::HandleConnect() {
    SocketLinks& links = SocketLinks::Current();
    // A new client has a new connection id, so the stored one is renewed on each connect.
    socket_id = socketManager ? socketManager->Id() : "";
    if (links.IsOpenRoomsListRequested()) getPendingMatches_send_emit();
    // With no table joined yet there is nothing to resume: the connection asks as a first one does.
    const bool resumable = socketState == SocketState::ReConnecting && !TABLE_ID.empty();
    // The state stays ReConnecting until the player data arrives in HandleSocketResponse.
    if (resumable) {
        RequestForMatchStatus();
    } else if (socketState == SocketState::Connecting || socketState == SocketState::ReConnecting) {
        // Set before anything is asked for, so a further connect in this state does not send a
        // second joining request.
        socketState = SocketState::WaitingForOpponent;
        const GameMode mode = links.GetMatchDetails().gameMode;
        // A table left over from an earlier match is resumed rather than a new seat asked for.
        // Private rooms send nothing here; they wait for the create or join call.
        if (links.IsPreviousMatchTableFound()) RequestForMatchStatus();
        else if (mode == GameMode::ONLINE || mode == GameMode::TOURNAMENT) SendJoiningRequest();
    } else {
        links.CloseSocketMessageScreen();
    }
}

// Takes the answer to "userReconnect". On success nothing is done, since the player data that
// follows restores the state; otherwise the table is left and the player is sent to the menu.
void SocketController::HandleReconnected(const std::string& data) {
    // The text is searched for anywhere in the argument list, which is still raw JSON.
    if (data.find("Reconnect Success") != std::string::npos) return;
    SocketLinks& links = SocketLinks::Current();
    LeaveTable();
    links.CloseLoadingScreen();
    links.ShowMessage(
        "Previous match not found", [] { SocketLinks::Current().LoadLudoMenu(); }, "OK");
}

// Matters to tournaments only: there, a message that does not contain "Success" ends in a pop-up
// that leads to the menu.
void SocketController::HandleSessionMessage(const std::string& data) {
    SocketLinks& links = SocketLinks::Current();
    if (links.GetMatchDetails().gameMode != GameMode::TOURNAMENT) return;
    if (data.find("Success") != std::string::npos) return;
    links.ShowMessage(
        "Something went wrong", [] { SocketLinks::Current().LoadLudoMenu(); }, "OK");
}

// Sends one queued request per tick, in the order they were added.
void SocketController::SendSocketRequest() {
    // A message waits at the front while the connection is down, so nothing queued is lost.
    if (socketRequest.empty() || !socketManager || !socketManager->IsConnected()) return;
    const SocketRequest request = std::move(socketRequest.front());
    socketRequest.pop_front();
    Emit(request);
}

// Needs a live client, which both callers check first. A request holds either plain text or JSON;
// one with neither sends nothing.
void SocketController::Emit(const SocketRequest& request) {
    if (request.plainDataToBeSend) {
        socketManager->Emit(request.emitEvent, *request.plainDataToBeSend);
    } else if (request.jsonDataToBeSend) {
        // Each JSON request is preceded by the player's identity, so the server has the user id
        // and the current connection id before the request itself.
        connect_send_userid_emit();
        App().Log().Info("match client: emit " + request.requestDataStructure + " event " +
                         request.emitEvent + " at " + std::to_string(App().Time().Time()));
        socketManager->EmitOrdered(request.emitEvent, *request.jsonDataToBeSend);
    }
}

// Emits directly instead of queueing: as a queued JSON request it would make Emit send the
// identity ahead of the identity.
void SocketController::connect_send_userid_emit() {
    if (!socketManager) return;
    const connect_userdata identity{SocketLinks::Current().OwnUserId(), socketManager->Id()};
    // SocketRequest::Json serves only to turn the record into its payload here; the request is not
    // queued.
    socketManager->EmitOrdered("connnectsenduserid",
                               *SocketRequest::Json("connnectsenduserid", identity).jsonDataToBeSend);
}

// Writes the id to TABLE_ID and to the match record together, as requests read the first and
// getpendingmatches_responce_on the second. Setting only one would let them name different tables.
void SocketController::SetTableId(const std::string& tableId) {
    TABLE_ID = tableId;
    SocketLinks& links = SocketLinks::Current();
    links.GetMatchDetails().tableId = tableId;
    App().Log().Info("TABLE_ID:  " + tableId);
    // An empty id clears the table without telling the listeners.
    if (links.GetMatchDetails().gameMode != GameMode::OFFLINE && !tableId.empty() &&
        !OnTableIDFOundEvent.Empty())
        OnTableIDFOundEvent.Raise(tableId);
}

// Tournaments and online tables send the same payload; only the event name differs.
void SocketController::SendJoiningRequest() {
    SocketLinks& links = SocketLinks::Current();
    const MatchDetails& match = links.GetMatchDetails();
    const char* event = match.gameMode == GameMode::TOURNAMENT ? "joinTournament" : "joinRoom";
    socketRequest.push_back(SocketRequest::Json(event, MatchPayloads::Joining(match, links.OwnUserId())));
}

// Sends TABLE_ID as it stands, so it must be set before this is called; SetTableId does that.
void SocketController::RequestForMatchStatus() {
    const ReconnectData data{SocketLinks::Current().OwnUserId(), TABLE_ID, PLAYER_TYPE};
    socketRequest.push_back(SocketRequest::Json("userReconnect", data));
}

void SocketController::SendDiceRequest(DiceNumber numberToGenerate) {
    // The enum value is one below the face that is sent: value 0 goes out as 1 and value 5 as 6.
    const DiceRequest data{"Yes", static_cast<int>(numberToGenerate) + 1, TABLE_ID,
                           SocketLinks::Current().OwnUserId(), PLAYER_TYPE};
    socketRequest.push_back(SocketRequest::Json("diceRoll", data));
}

void SocketController::SendTokenMoveEvent(const std::string& tokenStatus, int tokenIndex) {
    const TokenMoveRequest data{tokenStatus, tokenIndex, TABLE_ID, SocketLinks::Current().OwnUserId(),
                                PLAYER_TYPE};
    socketRequest.push_back(SocketRequest::Json("moveToken", data));
}

// The sender sees the message at once, before the request has left the queue. The own id goes out
// twice, as "from" and as "userId".
void SocketController::SendMessage(const std::string& receiverId, const std::string& title,
                                   const std::string& desc) {
    SocketLinks& links = SocketLinks::Current();
    const std::string own = links.OwnUserId();
    links.ShowMessageAndChat(own, receiverId, title, desc);
    const SendMessageData data{own, receiverId, title, desc, TABLE_ID, own, PLAYER_TYPE};
    socketRequest.push_back(SocketRequest::Json("sendMessage", data));
}

void SocketController::SendCreateRoomRequest() {
    SocketLinks& links = SocketLinks::Current();
    // The choice is written to the record before the payload is built, so "players" becomes "4".
    // Without it, the number already in the record stands.
    if (links.IsFourPlayerChoice()) {
        links.GetMatchDetails().numberOfPlayers = 4;
        links.StoreMatchDetails();
    }
    socketRequest.push_back(
        SocketRequest::Json("createPrivateRoom", MatchPayloads::RoomCreate(links.GetMatchDetails())));
}

// The argument is the room's code. PrivateJoin sends it as "tableId" beside the set-up from the
// match record.
void SocketController::SendPrivateRoomJoiningRequst(const std::string& tableId) {
    SocketLinks& links = SocketLinks::Current();
    socketRequest.push_back(SocketRequest::Json(
        "joinPrivateRoom", MatchPayloads::PrivateJoin(links.GetMatchDetails(), links.OwnUserId(), tableId)));
}

// The room is asked for under the key "tableId". Events of the same name coming back are queued
// and end in OnRoomDataFound.
void SocketController::GetRoomDetails(const std::string& roomId) {
    socketRequest.push_back(
        SocketRequest::Json("getPrivateRoomDetails", nlohmann::ordered_json{{"tableId", roomId}}));
}

// Asks for the rooms to be listed. The standing request is cleared as soon as this one is queued,
// or the next connect would ask again in HandleConnect.
void SocketController::getPendingMatches_send_emit() {
    SocketLinks& links = SocketLinks::Current();
    links.ClearOpenRoomsListRequest();
    socketRequest.push_back(
        SocketRequest::Json("getPendingMatches", nlohmann::ordered_json{{"userId", links.OwnUserId()}}));
}

// Sends the same request for the waiting room. The flag set here is how
// getpendingmatches_responce_on tells the two replies apart, so it has to be set before the answer
// can come.
void SocketController::getPendingMatches_send_emit_from_playwithfriend() {
    SocketLinks& links = SocketLinks::Current();
    links.SetPlayWithFriendNotification();
    socketRequest.push_back(
        SocketRequest::Json("getPendingMatches", nlohmann::ordered_json{{"userId", links.OwnUserId()}}));
}

void SocketController::getpendingmatches_responce_on(const nlohmann::json& args) {
    SocketLinks& links = SocketLinks::Current();
    // Stored before the screen opens, because the open-rooms list fills itself from the last reply
    // when it starts.
    pendingprivatematchplayers = pending_private_room_data::ReadAll(args, App().Log());
    if (!links.IsPlayWithFriendNotification()) {
        links.ShowPendingScreen();
        links.ClearOpenRoomsListRequest();
        return;
    }
    // Cleared at once, so the next reply opens the list again unless the waiting room asks anew.
    links.ClearPlayWithFriendNotification();
    // The waiting room's requests go to players of the table this player already sits at, so they are
    // built for the log only.
    const auto ownTable = TableId::Parse(links.GetMatchDetails().tableId);
    for (const auto& room : pendingprivatematchplayers) {
        // With no table id in the record ownTable is none, which equals no room, so the loop
        // passes over them all.
        if (room.tableId != ownTable) continue;
        for (const auto& player : room.players1) {
            const auto request = sendjoinRequest_data::For(room.tableId, links.OwnUserId(),
                                                           links.OwnUserName(), socket_id, player.socketId);
            App().Log().Info("join request built: " + engine::JsonText::Dump(request.ToJson()));
        }
    }
}

// True at a friends' table until its match runs. Requests to join and approvals are both ignored
// once this turns false.
bool SocketController::FriendsTableOpen() const {
    return SocketLinks::Current().GetMatchDetails().gameMode == GameMode::PlAY_WITH_FRIENDS &&
           socketState != SocketState::Game_Running;
}

void SocketController::OnreceiveJoinRequest(const nlohmann::json& args) {
    const std::string text = engine::JsonText::Dump(args);
    App().Log().Info("OnreceiveJoinRequest = " + text + " at " + std::to_string(App().Time().Time()));
    const auto request = Join_request_msg_data::Read(args);
    // Only a request for the table this player sits at, before its match runs, may ask for an answer.
    if (!request || !FriendsTableOpen() || TableId::Parse(TABLE_ID) != request->tableIdTOJoin) {
        App().Log().Info("join request not for this table ignored");
        return;
    }
    // Built now and copied into the callback, since the request is gone by the time the player
    // answers. The Ref covers a controller destroyed in the meantime.
    const apporuve_Join_data approval{TableId::Text(request->tableIdTOJoin), request->senderSocketId};
    SocketLinks::Current().ShowJoinRequest(request->senderUserName + " want to join your table",
                                           [self = engine::Ref<SocketController>(this), approval] {
                                               if (self) self->approveJoinRequest_emit(approval);
                                           });
}

void SocketController::OnapproveJoinRequest(const nlohmann::json& args) {
    const std::string text = engine::JsonText::Dump(args);
    App().Log().Info("OnapproveJoinRequest = " + text + " at " + std::to_string(App().Time().Time()));
    const auto approval = onapporuve_success::Read(args);
    // An approval nobody here asked for must not take the player anywhere.
    if (!approval || !FriendsTableOpen() || !requestedTables_.contains(approval->tableId)) {
        App().Log().Info("approval of a table not asked for ignored");
        return;
    }
    SocketLinks& links = SocketLinks::Current();
    const std::string tableId = TableId::Text(approval->tableId);
    // A request made from the search goes on through the menu: the table is noted for rejoining
    // before the menu loads. Otherwise the list closes here and the room's details are asked for
    // directly.
    if (links.IsJoinRequestFromSearch()) {
        links.SetRejoinRoomPending(tableId);
        links.LoadLudoMenu();
        return;
    }
    links.ClosePendingScreen();
    links.RequestRoomDetails(tableId);
}

void SocketController::Send_joinRequiest_to_join(const sendjoinRequest_data& request) {
    // Noted along with the request, since OnapproveJoinRequest ignores an approval for a table not
    // in this set.
    requestedTables_.insert(request.tableIdTOJoin);
    socketRequest.push_back(SocketRequest::Json("sendJoinRequest", request));
}

void SocketController::approveJoinRequest_emit(const apporuve_Join_data& approval) {
    socketRequest.push_back(SocketRequest::Json("approveJoinRequest", approval));
}

// Only queues the request. ResetConnection empties the queue, so a caller that resets right
// afterwards needs SendQueuedLeaveTable in between.
void SocketController::LeaveTable() { socketRequest.push_back(SocketRequest::Plain(kLeaveTable, "")); }

// Sends the first waiting leave request ahead of all others, for a caller that cannot wait for its
// turn. While disconnected it does nothing and the request stays queued.
void SocketController::SendQueuedLeaveTable() {
    if (!socketManager || !socketManager->IsConnected()) return;
    for (auto it = socketRequest.begin(); it != socketRequest.end(); ++it) {
        if (it->emitEvent != kLeaveTable) continue;
        // Moved out before the erase, which destroys the entry and makes the iterator unusable;
        // the loop therefore ends here.
        const SocketRequest request = std::move(*it);
        socketRequest.erase(it);
        Emit(request);
        return;
    }
}

// Takes the connection down and forgets what was waiting in both directions. The closed client
// stays in socketManager until ReConnect replaces it.
void SocketController::ResetConnection() {
    // A procedure left running would open new clients, and its pop-up, after the table was left.
    StopReconnectProcedure();
    if (socketManager) socketManager->Close();
    // Emptied after Close, so a disconnect queued while closing goes too instead of starting a
    // reconnect.
    socketResponse.clear();
    socketRequest.clear();
    StopTimers();
    socketState = SocketState::NULL_;
}

// Resets like ResetConnection but leaves the state at ReConnecting, which HandleConnect takes as a
// resume if TABLE_ID is set. Connect would overwrite that state with Connecting.
void SocketController::ResetConnection_pending() {
    ResetConnection();
    socketState = SocketState::ReConnecting;
}

// The network check keeps running; it does nothing unless the state is Game_Running.
void SocketController::StopTimers() {
    CancelInvoke(kHandleResponse);
    CancelInvoke(kSendRequest);
}

// Covers the return to the game with a loading screen for a fixed time, 5 seconds in a running
// match and 3 otherwise, whatever arrives meanwhile.
void SocketController::OnResumeGame() {
    SocketLinks& links = SocketLinks::Current();
    links.ShowLoadingScreen();
    const double wait = socketState == SocketState::Game_Running ? 5 : 3;
    Invoke("CloseLoadingScreen", wait, [] { SocketLinks::Current().CloseLoadingScreen(); });
}

void SocketController::WaitAndCheckInternetConnection() {
    if (socketState != SocketState::Game_Running || !socketManager) return;
    // Closing the client turns a lost network into a disconnect event, which starts the reconnect
    // the usual way.
    if (!SocketLinks::Current().IsInternetAvailable()) socketManager->Close();
}

void SocketController::StartReconnectProcedure() {
    // Several signs of one outage may arrive, such as a disconnect and a connection error; one
    // procedure serves them all.
    if (isPreocedureRunning) return;
    reconnectProcedure_ = StartCoroutine(WaitForReconnect());
}

// A stopped coroutine does not reach the resets at its end, so they are made here. Otherwise the
// flag would block every later start.
void SocketController::StopReconnectProcedure() {
    if (reconnectProcedure_) StopCoroutine(reconnectProcedure_);
    reconnectProcedure_ = 0;
    isPreocedureRunning = false;
}

// Opens a new client at once, then checks once a second until it is connected or
// RECONNECT_MAX_COUNT checks have failed. What follows a success is left to HandleConnect, through
// the queued connect event.
engine::Task SocketController::WaitForReconnect() {
    // Set before connecting, so that HandleConnect treats the coming connect as a resume.
    socketState = SocketState::ReConnecting;
    isPreocedureRunning = true;
    ReConnect();
    int counter = 0;
    co_await engine::WaitForSeconds{1};
    while (true) {
        if (socketManager && socketManager->IsConnected()) break;
        // The counter starts at 0, so the first failed check already replaces the client. With a
        // count of 3, checks 1, 4 and 7 would do so.
        if (counter % RECONNECT_REINITIALISATION_COUNT == 0) ReConnect();
        if (++counter >= RECONNECT_MAX_COUNT) {
            ShowReconnectFailed();
            break;
        }
        co_await engine::WaitForSeconds{1};
    }
    // Reached after success and failure alike, so a later disconnect can start a new procedure.
    isPreocedureRunning = false;
    reconnectProcedure_ = 0;
}

// Offers another round of tries or the way back to the menu. The pop-up may outlast this
// controller, so Retry goes through a Ref and does nothing once it is gone.
void SocketController::ShowReconnectFailed() {
    SocketLinks& links = SocketLinks::Current();
    links.CloseSocketMessageScreen();
    engine::Ref<SocketController> self = this;
    links.ShowMessage(
        "ReConnect Attempt failed, please check your network connection",
        [self] {
            if (!self) return;
            // A new disconnect may have started a procedure while the pop-up was open. Stopping it
            // first clears the flag, so the start below is not turned away.
            self->StopReconnectProcedure();
            self->StartReconnectProcedure();
        },
        [] { SocketLinks::Current().LoadLudoMenu(); }, "Retry", "Cancel");
}
