#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Signal.h"
#include "engine/net/SocketIoClient.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Task.h"
#include "match/friends/apporuve_Join_data.h"
#include "match/friends/pending_private_room_data.h"
#include "match/friends/sendjoinRequest_data.h"
#include "match/net/SocketRequest.h"
#include "match/net/SocketResponse.h"
#include "match/net/SocketState.h"
#include "match/rules/DiceNumber.h"

// The match client of the in-game template: the one connection to the match server in online play. It
// announces the player, asks to join or resume a table, queues every server event for the match to
// handle one at a time, sends the match's messages one at a time, watches the network and reconnects.
// In practice and pass-and-play matches it removes itself at creation. It lives as long as the
// template; its timers, its reconnect procedure and its client end with it.
class SocketController : public engine::Behaviour {
public:
    using OnTableIDFound = engine::Signal<const std::string&>;

    static constexpr double RESPONSE_READ_DELAY = 0.2;  // seconds between two handled events
    static constexpr double REQUEST_SEND_DELAY = 0.2;   // seconds between two sent messages
    static constexpr const char* PLAYER_TYPE = "Real";
    static constexpr double CONNECT_TIMEOUT = 4;                // seconds
    static constexpr int RECONNECT_MAX_COUNT = 30;              // one-second ticks before Retry/Cancel
    static constexpr int RECONNECT_REINITIALISATION_COUNT = 3;  // a new client every third tick

    static SocketController* instance;
    static OnTableIDFound OnTableIDFOundEvent;

    std::unique_ptr<engine::SocketIoClient> socketManager;
    std::deque<SocketResponse> socketResponse;  // oldest first
    std::deque<SocketRequest> socketRequest;    // oldest first
    std::string TABLE_ID;
    SocketState socketState = SocketState::NULL_;
    std::vector<pending_private_room_data> pendingprivatematchplayers;  // the open private rooms last listed
    std::string socket_id;
    bool isPreocedureRunning = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Connect();
    void ReConnect();
    void SetTableId(const std::string& tableId);
    void SendJoiningRequest();
    void RequestForMatchStatus();
    void SendDiceRequest(DiceNumber numberToGenerate);
    void SendTokenMoveEvent(const std::string& tokenStatus, int tokenIndex);
    void SendMessage(const std::string& receiverId, const std::string& title, const std::string& desc);
    void SendCreateRoomRequest();
    void SendPrivateRoomJoiningRequst(const std::string& tableId);
    void GetRoomDetails(const std::string& roomId);
    void getPendingMatches_send_emit();
    void getPendingMatches_send_emit_from_playwithfriend();
    // Handled as they arrive, with the event's argument list.
    void getpendingmatches_responce_on(const nlohmann::json& args);
    void OnreceiveJoinRequest(const nlohmann::json& args);
    void OnapproveJoinRequest(const nlohmann::json& args);
    void Send_joinRequiest_to_join(const sendjoinRequest_data& request);
    void approveJoinRequest_emit(const apporuve_Join_data& approval);
    void LeaveTable();
    // Emits a "leftFromTable" still waiting in the queue at once, ahead of what was queued before it.
    void SendQueuedLeaveTable();
    void ResetConnection();
    void ResetConnection_pending();
    SocketState GetSocketState() const { return socketState; }
    void SetSocketState(SocketState state) { socketState = state; }
    void OnResumeGame();
    void connect_send_userid_emit();
    void StartReconnectProcedure();

private:
    void RegisterHandlers(engine::SocketIoClient& client);
    void Enqueue(SocketEvetns kind, const nlohmann::json& args);
    void HandleSocketResponse();
    void HandleConnect();
    void HandleReconnected(const std::string& data);
    void HandleSessionMessage(const std::string& data);
    void SendSocketRequest();
    void Emit(const SocketRequest& request);
    void OnRoundClock(const nlohmann::json& args);
    void WaitAndCheckInternetConnection();
    void StopReconnectProcedure();
    void ShowReconnectFailed();
    void StopTimers();
    engine::Task WaitForReconnect();
    // Join requests and approvals count only in friends mode before the match runs.
    bool FriendsTableOpen() const;

    engine::CoroutineId reconnectProcedure_ = 0;
    std::set<int64_t> requestedTables_;  // tables this client asked to join
};
