/*
 * Runs one Socket.IO connection as a state machine moved from two sides: Tick(), which acts on due
 * times, and the transport's listener, which brings in frames and the end of the socket. Open()
 * just marks the client, and the next Tick() starts the attempt. A frame is unwrapped as Engine.IO
 * in OnTransportMessage, its text as Socket.IO in OnSocketText, and an event then reaches the
 * handlers through Dispatch. Since a handler may close or destroy the client, code that goes on
 * after Dispatch first checks its result, the state or both.
 */
#include "engine/net/SocketIoClient.h"

#include <array>
#include <string_view>

#include "engine/log/Logger.h"
#include "engine/net/HostResolver.h"
#include "engine/net/IoService.h"
#include "engine/net/WebSocketEnd.h"
#include "engine/net/WebSocketTransport.h"

namespace engine {

namespace {

using nlohmann::json;

// Names the server may not raise: they would pass for the client's own events. Views, so most names
// are told apart by their length alone.
constexpr std::array<std::string_view, 7> kBuiltInEvents = {"connect",   "disconnect",       "connect_error", "reconnect_attempt",
                                       "reconnect", "reconnect_failed", "error"};

bool IsBuiltIn(const std::string& event) {
    for (const std::string_view name : kBuiltInEvents)
        if (event == name) return true;
    return false;
}

json ErrorObject(const std::string& message) { return json::object({{"message", message}}); }

}  // namespace

// Members are initialised in the order the header declares them, so options_ is filled before eio_
// and backoff_ read it, and the step callback is registered last, when everything Tick() uses
// exists.
SocketIoClient::SocketIoClient(IoService& io, Logger& log, std::string url, SocketIoOptions options)
    : io_(io),
      log_(log),
      url_(SocketIoUrl::Parse(url)),
      options_(std::move(options)),
      eio_(options_.eio),
      backoff_(options_.reconnectionDelay, options_.reconnectionDelayMax, options_.randomizationFactor),
      random_(std::random_device{}()),
      tick_(io.Step().Add([this] { Tick(); })) {
    where_ = url_ ? url_->Describe() : "(invalid address)";
    if (!url_) log_.Error("socket.io: unusable server address");
    if (eio_ != 3 && eio_ != 4) {
        log_.Error("socket.io: Engine.IO version " + std::to_string(eio_) + " is not supported; using 4");
        eio_ = 4;
    }
    // Open() raises no event by itself, so the owner can still register handlers after
    // construction, before the next network step.
    if (options_.autoConnect) Open();
}

SocketIoClient::~SocketIoClient() {
    // Expiring the token first turns listener callbacks into no-ops, both those still queued and
    // those Abort() might bring, before the members they would touch go away.
    alive_.reset();
    if (transport_) transport_->Abort();
}

void SocketIoClient::On(const std::string& event, Handler handler) {
    handlers_[event].push_back(std::make_shared<Handler>(std::move(handler)));
}

bool SocketIoClient::Emit(const std::string& event, const json& arg) {
    // IsSendable must come first: it admits the connected state alone, in which url_ and session_
    // both hold a value. Without it, an unusable address would leave an empty url_ to be
    // dereferenced here.
    return IsSendable(event) && SendEvent(event, SocketIoPacket::EncodeEvent(url_->nsp, event, arg));
}

bool SocketIoClient::EmitOrdered(const std::string& event, const nlohmann::ordered_json& arg) {
    return IsSendable(event) && SendEvent(event, SocketIoPacket::EncodeOrderedEvent(url_->nsp, event, arg));
}

bool SocketIoClient::IsSendable(const std::string& event) const {
    if (state_ == State::Connected) return true;
    log_.Error("socket.io: event '" + event + "' not sent: not connected");
    return false;
}

bool SocketIoClient::SendEvent(const std::string& event, const std::string& packetText) {
    std::string frame = EngineIoPacket::Encode(EngineIoPacketType::Message, packetText);
    // The limit is compared with the whole encoded frame, not just the event's data, and a frame
    // of exactly that size still goes out. Without a limit in the session the check is skipped.
    if (session_->maxPayload && frame.size() > *session_->maxPayload) {
        log_.Error("socket.io: event '" + event + "' not sent: " + std::to_string(frame.size()) +
                   " bytes, above the server's limit of " + std::to_string(*session_->maxPayload));
        return false;
    }
    transport_->Send(std::move(frame));
    return true;
}

bool SocketIoClient::Emit(const std::string& event, const std::string& text) {
    return Emit(event, json(text));
}

void SocketIoClient::Open() {
    if (state_ != State::Closed) return;
    backoff_.Reset();
    reconnecting_ = false;
    state_ = State::OpenPending;
}

void SocketIoClient::Close() {
    // Read before anything changes, since the new state would hide whether an event is due. A
    // pending attempt or retry is cancelled without one.
    const bool wasConnected = state_ == State::Connected;
    if (wasConnected) SendPacket(SocketIoPacket::Of(SocketIoPacketType::Disconnect));
    DropTransport(wasConnected);
    // Closed is set before the event, so a handler that calls Open() is not undone when Dispatch
    // returns.
    state_ = State::Closed;
    reconnecting_ = false;
    if (!wasConnected) return;
    log_.Info("socket.io: disconnected from " + where_ + " (io client disconnect)");
    Dispatch("disconnect", json::array({"io client disconnect"}));
}

void SocketIoClient::Tick() {
    const double now = io_.Now();
    switch (state_) {
        case State::Closed: return;
        case State::OpenPending: return StartAttempt();
        case State::WaitingToReconnect:
            if (now < reconnectAt_) return;
            // Next() has already counted the coming attempt, so the first retry reports 1. The
            // handler may call Close(), even followed by Open(); the state is then no longer
            // WaitingToReconnect and this retry lapses.
            if (!Dispatch("reconnect_attempt", json::array({backoff_.Attempts()}))) return;
            if (state_ == State::WaitingToReconnect) StartAttempt();
            return;
        case State::Connecting:
        case State::Connected: break;
    }
    if (session_) {
        // Silence is measured from the last frame of whatever kind. With an interval of 25 s and a
        // time-out of 20 s, the link counts as dead once more than 45 s pass without one.
        if (now - lastReceived_ > session_->pingIntervalSeconds + session_->pingTimeoutSeconds) {
            if (state_ == State::Connected) return ConnectionLost("ping timeout", true);
            return ConnectFailed(ErrorObject("ping timeout"), true);
        }
        // In Engine.IO 3 the client sends the pings; in 4 the server does, and OnTransportMessage
        // answers them.
        if (eio_ == 3 && now >= nextPing_) {
            SendEngine(EngineIoPacketType::Ping);
            nextPing_ = now + session_->pingIntervalSeconds;
        }
    }
    // The deadline spans the socket, the handshake and joining the namespace, since the state
    // stays Connecting until OnNamespaceConnected.
    if (state_ == State::Connecting && now >= deadline_) ConnectFailed(ErrorObject("timeout"), true);
}

void SocketIoClient::StartAttempt() {
    state_ = State::Connecting;
    deadline_ = io_.Now() + options_.timeout;
    // Retrying cannot mend a bad address, so this failure is final; a host that does not resolve
    // may do so later and is retried.
    if (!url_) return ConnectFailed(ErrorObject("unusable server address"), false);
    std::string error;
    auto endpoints = HostResolver::Resolve(url_->host, url_->port, error);
    if (endpoints.empty())
        return ConnectFailed(ErrorObject("cannot resolve " + url_->host + ": " + error), true);

    // The listener holds a bare this, so each callback looks at the token before touching a
    // member. A strong copy would keep the token alive past the client and defeat the check.
    const std::weak_ptr<bool> token = alive_;
    WebSocketTransport::Listener listener{
        .message =
            [this, token](std::string_view frame, bool binary) {
                if (!token.expired()) OnTransportMessage(frame, binary);
            },
        .ended =
            [this, token](const WebSocketEnd& end) {
                if (!token.expired()) OnTransportEnded(end);
            },
    };
    transport_ = WebSocketTransport::Create(io_.Context(), std::move(listener));
    transport_->Connect(WebSocketTransport::Target{std::move(endpoints), url_->secure, url_->host,
                                                   url_->HostHeader(), url_->Target(options_.path, eio_),
                                                   options_.caFile});
}

void SocketIoClient::OnTransportEnded(const WebSocketEnd& end) {
    const bool failed = end.kind != WebSocketEnd::Kind::Closed;
    if (state_ == State::Connected) {
        // A failed socket raises "error" and then "disconnect"; a plain close raises the latter
        // alone. The state is read again because the error handler may have called Close(), which
        // raises "disconnect" itself.
        if (failed && !Dispatch("error", json::array({end.message}))) return;
        if (state_ == State::Connected) ConnectionLost(failed ? "transport error" : "transport close", true);
        return;
    }
    if (end.kind == WebSocketEnd::Kind::Refused)
        return ConnectFailed(ErrorObject(end.message + " (HTTP " + std::to_string(end.httpStatus) + ")"),
                             true);
    // Socket.IO 3+ servers that do not allow Engine.IO 3 accept the upgrade, then hang up.
    if (end.upgraded && !session_)
        return ConnectFailed(ErrorObject("the server hung up before the Engine.IO " + std::to_string(eio_) +
                                         " handshake: a protocol version mismatch?"),
                             true);
    ConnectFailed(ErrorObject(end.message), true);
}

void SocketIoClient::OnTransportMessage(std::string_view frame, bool binary) {
    lastReceived_ = io_.Now();
    const auto packet = EngineIoPacket::Decode(frame, binary, eio_);
    if (!packet) return OnProtocolError("undecodable frame");
    // Without a session nothing but the open packet is accepted, since later steps read session_
    // unchecked, as OnNamespaceConnected does for the id.
    if (!session_ && packet->type != EngineIoPacketType::Open)
        return OnProtocolError("packet before the open packet");
    switch (packet->type) {
        case EngineIoPacketType::Open:
            if (!session_) OnHandshake(packet->data);
            return;
        case EngineIoPacketType::Close:
            if (state_ == State::Connected) return ConnectionLost("transport close", true);
            return ConnectFailed(ErrorObject("transport close"), true);
        case EngineIoPacketType::Ping: return SendEngine(EngineIoPacketType::Pong);
        case EngineIoPacketType::Message:
            if (!packet->binary) return OnSocketText(packet->data);
            if (pendingAttachments_ > 0) --pendingAttachments_;
            return;
        case EngineIoPacketType::Pong:
        case EngineIoPacketType::Upgrade:
        case EngineIoPacketType::Noop: return;
    }
}

void SocketIoClient::OnHandshake(std::string_view data) {
    session_ = EngineIoHandshake::Parse(data);
    if (!session_) return OnProtocolError("unusable open packet");
    nextPing_ = io_.Now() + session_->pingIntervalSeconds;
    // Socket.IO 2 joins the main namespace by itself; every other case asks.
    if (eio_ >= 4 || url_->nsp != "/") SendPacket(SocketIoPacket::Of(SocketIoPacketType::Connect));
    if (!reconnecting_) return;
    // A retry counts as successful once the handshake is through, so "reconnect" comes before
    // "connect". The number is read before Reset() sets it to zero.
    const int attempt = backoff_.Attempts();
    reconnecting_ = false;
    backoff_.Reset();
    Dispatch("reconnect", json::array({attempt}));
}

void SocketIoClient::OnSocketText(std::string_view text) {
    pendingAttachments_ = 0;
    auto packet = SocketIoPacket::Decode(text);
    if (!packet) return OnProtocolError("undecodable packet");
    if (packet->nsp != url_->nsp) return;
    switch (packet->type) {
        case SocketIoPacketType::Connect:
            if (state_ == State::Connecting) OnNamespaceConnected(*packet);
            return;
        case SocketIoPacketType::Disconnect:
            if (state_ == State::Connected) return ConnectionLost("io server disconnect", false);
            // A refusal by the server, here or as a connect error, is an answer and not a fault of
            // the link, so it is not retried.
            return ConnectFailed(ErrorObject("io server disconnect"), false);
        case SocketIoPacketType::Event:
            if (state_ == State::Connected) OnEvent(*packet);
            return;
        case SocketIoPacketType::Ack: return;  // this client never asks for one
        case SocketIoPacketType::ConnectError:
            if (state_ != State::Connecting) return;
            return ConnectFailed(packet->data.is_object() ? std::move(packet->data)
                                                          : ErrorObject(packet->data.get<std::string>()),
                                 false);
        case SocketIoPacketType::BinaryEvent:
        case SocketIoPacketType::BinaryAck:
            pendingAttachments_ = packet->attachments;
            log_.Info("socket.io: binary packet from " + where_ + " dropped");
            return;
    }
}

void SocketIoClient::OnNamespaceConnected(const SocketIoPacket& packet) {
    if (eio_ >= 4) {
        // An Engine.IO 4 server answers the connect packet with an object holding the sid; an
        // answer without one is taken for an older server. The end() branch just gives sid a
        // value, which the test below does not reach when the data is no object.
        const auto sid = packet.data.is_object() ? packet.data.find("sid") : packet.data.end();
        if (!packet.data.is_object() || sid == packet.data.end() || !sid->is_string() ||
            sid->get_ref<const std::string&>().empty())
            return ConnectFailed(
                ErrorObject("protocol version mismatch: the server speaks Socket.IO 2 (Engine.IO 3)"), false);
        id_ = sid->get<std::string>();
    } else {
        id_ = session_->sid;
    }
    // Set before the event, so a "connect" handler can already call Emit.
    state_ = State::Connected;
    log_.Info("socket.io: connected to " + where_);
    Dispatch("connect", json::array());
}

void SocketIoClient::OnEvent(SocketIoPacket& packet) {
    // The packet's array becomes the arguments once its first item, the name, is taken out.
    auto& items = packet.data.get_ref<json::array_t&>();
    const std::string name = std::move(items.front().get_ref<std::string&>());
    if (IsBuiltIn(name)) {
        log_.Error("socket.io: server event '" + name + "' dropped: the name is reserved");
        return;
    }
    // For ["move",{"x":1}] the name move has been taken out and [{"x":1}] remains as the
    // arguments.
    items.erase(items.begin());
    // The acknowledgement carries no data and goes out before the handlers run, because one of
    // them may destroy the client and the socket with it.
    if (packet.ackId) {
        auto ack = SocketIoPacket::Of(SocketIoPacketType::Ack, json::array());
        ack.ackId = packet.ackId;
        SendPacket(std::move(ack));
    }
    Dispatch(name, packet.data);
}

void SocketIoClient::OnProtocolError(const std::string& what) {
    log_.Error("socket.io: " + what + " from " + where_);
    if (state_ != State::Connected) return ConnectFailed(ErrorObject("parse error"), true);
    if (!Dispatch("error", json::array({what}))) return;
    if (state_ == State::Connected) ConnectionLost("parse error", true);
}

void SocketIoClient::SendEngine(EngineIoPacketType type, std::string_view data) {
    if (transport_) transport_->Send(EngineIoPacket::Encode(type, data));
}

void SocketIoClient::SendPacket(SocketIoPacket packet) {
    packet.nsp = url_->nsp;
    SendEngine(EngineIoPacketType::Message, packet.Encode());
}

// All is settled before the events: the transport is gone and the state is WaitingToReconnect or
// Closed, so a handler may call Close() or destroy the client at once. The local gaveUp carries
// the outcome to the second event.
void SocketIoClient::ConnectFailed(json error, bool retry) {
    DropTransport(false);
    const std::string message = error.contains("message") && error["message"].is_string()
                                    ? error["message"].get<std::string>()
                                    : std::string("connect error");
    log_.Error("socket.io: cannot connect to " + where_ + ": " + message);
    state_ = State::Closed;
    const bool gaveUp = retry && options_.reconnection && ScheduleReconnect();
    if (!Dispatch("connect_error", json::array({std::move(error)}))) return;
    if (gaveUp) Dispatch("reconnect_failed", json::array());
}

void SocketIoClient::ConnectionLost(const std::string& reason, bool retry) {
    // The retry flag also picks how the socket ends: an orderly shutdown after the server's own
    // disconnect, an abort otherwise.
    DropTransport(!retry);
    log_.Info("socket.io: disconnected from " + where_ + " (" + reason + ")");
    state_ = State::Closed;
    const bool gaveUp = retry && options_.reconnection && ScheduleReconnect();
    if (!Dispatch("disconnect", json::array({reason}))) return;
    if (gaveUp) Dispatch("reconnect_failed", json::array());
}

bool SocketIoClient::ScheduleReconnect() {
    // With a limit of 3, three failures in a row each call Next() and bring the count to 3; the
    // fourth finds 3 >= 3 and gives up.
    if (backoff_.Attempts() >= options_.reconnectionAttempts) {
        log_.Error("socket.io: gave up reconnecting to " + where_);
        backoff_.Reset();
        reconnecting_ = false;
        return true;
    }
    const double delay = backoff_.Next(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
    reconnectAt_ = io_.Now() + delay;
    reconnecting_ = true;
    state_ = State::WaitingToReconnect;
    return false;
}

void SocketIoClient::DropTransport(bool graceful) {
    if (transport_) {
        if (graceful) transport_->Shutdown();
        else transport_->Abort();
        transport_.reset();
    }
    // What belongs to one connection is cleared together; a session left over would make the next
    // attempt ignore its open packet.
    session_.reset();
    id_.clear();
    pendingAttachments_ = 0;
}

bool SocketIoClient::Dispatch(const std::string& event, const json& args) {
    const auto it = handlers_.find(event);
    if (it == handlers_.end()) return true;
    // A handler may add handlers (only those already there are called) or destroy the client.
    const auto& handlers = it->second;
    const std::size_t count = handlers.size();
    const std::weak_ptr<bool> token = alive_;
    Logger& log = log_;  // the log outlives a client that a handler destroys
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the function alive while it runs, even if it destroys the
        // client. Going by index survives the vector growing, where an iterator would not.
        const auto handler = handlers[i];
        try {
            (*handler)(args);
        } catch (const std::exception&) {
            log.Error("socket.io: a handler of '" + event + "' failed");
        }
        // Checked before the next round touches the vector, which dies with the client.
        if (token.expired()) return false;
    }
    return true;
}

}  // namespace engine
