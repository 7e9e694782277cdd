#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/NetworkStep.h"
#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"
#include "engine/net/ReconnectBackoff.h"
#include "engine/net/SocketIoOptions.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/net/SocketIoUrl.h"

namespace engine {

class IoService;
class Logger;
class WebSocketTransport;
struct WebSocketEnd;

// A Socket.IO client of one namespace over WebSocket: Engine.IO 4 (Socket.IO 3+ servers) or 3
// (Socket.IO 2), with the reference client's heartbeat, connect time-out and reconnection back-off.
// Every handler runs in the network step on the main thread, except the disconnect event of Close(),
// which is raised at once. Its timers read the IoService's application clock, so a headless run against
// a live server needs real time. Keep it as a member of its owner: a destroyed client cancels its
// connection and never calls back, even from handlers still queued in the IoService.
//
// Built-in events, with their arguments: "connect" [], "disconnect" [reason], "connect_error"
// [{"message": ...}], "reconnect_attempt" [attempt], "reconnect" [attempt], "reconnect_failed" [],
// "error" [message]. A server event handler gets the event's arguments as an array.
class SocketIoClient {
public:
    using Handler = std::function<void(const nlohmann::json& args)>;

    SocketIoClient(IoService& io, Logger& log, std::string url, SocketIoOptions options = {});
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void On(const std::string& event, Handler handler);
    // False (and logged) when not connected or above the server's packet limit; nothing is queued.
    bool Emit(const std::string& event, const nlohmann::json& arg);
    bool Emit(const std::string& event, const std::string& text);
    bool Emit(const std::string& event, const char* text) { return Emit(event, std::string(text)); }
    // An object-model value goes out with its members in their stored order.
    bool EmitOrdered(const std::string& event, const nlohmann::ordered_json& arg);

    // The namespace session id (the engine session id with Engine.IO 3); empty while not connected.
    const std::string& Id() const { return id_; }
    bool IsConnected() const { return state_ == State::Connected; }
    // Starts connecting in the next network step, unless already connecting, connected or retrying.
    void Open();
    // Disconnects without reconnecting; a connected client raises "disconnect" before this returns.
    void Close();

private:
    enum class State { Closed, OpenPending, Connecting, Connected, WaitingToReconnect };

    void Tick();
    void StartAttempt();
    void OnTransportMessage(std::string_view frame, bool binary);
    void OnTransportEnded(const WebSocketEnd& end);
    void OnHandshake(std::string_view data);
    void OnSocketText(std::string_view text);
    void OnNamespaceConnected(const SocketIoPacket& packet);
    void OnEvent(SocketIoPacket& packet);
    void OnProtocolError(const std::string& what);
    void SendEngine(EngineIoPacketType type, std::string_view data = {});
    void SendPacket(SocketIoPacket packet);
    bool IsSendable(const std::string& event) const;  // logs when not
    bool SendEvent(const std::string& event, const std::string& packetText);

    // Each ends the connection attempt or the connection and then raises its events; a handler may
    // destroy the client, so nothing follows them.
    void ConnectFailed(nlohmann::json error, bool retry);
    void ConnectionLost(const std::string& reason, bool retry);
    // Whether the attempts ran out (the client is then closed).
    bool ScheduleReconnect();
    void DropTransport(bool graceful);
    // False when a handler destroyed the client.
    bool Dispatch(const std::string& event, const nlohmann::json& args);

    IoService& io_;
    Logger& log_;
    std::optional<SocketIoUrl> url_;  // empty when the address given is unusable
    std::string where_;               // host:port/namespace, for log lines
    SocketIoOptions options_;
    int eio_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Handler>>> handlers_;
    std::shared_ptr<WebSocketTransport> transport_;
    State state_ = State::Closed;
    std::optional<EngineIoHandshake> session_;  // set once the open packet arrived
    std::string id_;
    double lastReceived_ = 0;  // application time of the last frame, seconds
    double nextPing_ = 0;      // Engine.IO 3: when the client pings next
    double deadline_ = 0;      // when the current attempt times out
    double reconnectAt_ = 0;
    int pendingAttachments_ = 0;  // binary frames still to drop after a binary packet
    ReconnectBackoff backoff_;
    bool reconnecting_ = false;  // the current attempt follows a failure or a loss
    std::mt19937 random_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // handed out weakly to queued handlers
    NetworkStep::Handle tick_;
};

}  // namespace engine
