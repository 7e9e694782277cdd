/*
 * Runs one WebSocket connection as a chain of completions: TCP connect, TLS handshake when secure,
 * upgrade, then a read loop beside a write queue. At most one read and one write are pending at a
 * time, as Beast requires. Every way to end leads to Finish, which acts once and closes the
 * socket; completions that arrive later see `finished_` and do nothing. The flags and the queue
 * have no lock, so calls and completions must not run at the same time.
 */
#include "engine/net/WebSocketTransport.h"

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine {

namespace {

namespace websocket = boost::beast::websocket;

// A larger incoming message makes the read fail, which ends the connection.
constexpr std::size_t kMaxMessageBytes = 16 * 1024 * 1024;
constexpr auto kCloseHandshakeLimit = std::chrono::seconds(5);

// A peer that went away, as opposed to one that broke the protocol or a local failure.
bool IsOrderlyEnd(const boost::system::error_code& ec) {
    namespace error = boost::asio::error;
    return ec == websocket::error::closed || ec == error::eof || ec == error::connection_reset ||
           ec == error::broken_pipe || ec == boost::asio::ssl::error::stream_truncated;
}

bool IsIpLiteral(const std::string& host) {
    boost::system::error_code ec;
    boost::asio::ip::make_address(host, ec);
    return !ec;
}

}  // namespace

std::shared_ptr<WebSocketTransport> WebSocketTransport::Create(boost::asio::io_context& io,
                                                               Listener listener) {
    // The constructor is private, out of std::make_shared's reach. Shared ownership is required
    // because Connect calls shared_from_this.
    return std::shared_ptr<WebSocketTransport>(new WebSocketTransport(io, std::move(listener)));
}

WebSocketTransport::WebSocketTransport(boost::asio::io_context& io, Listener listener)
    : io_(io), listener_(std::move(listener)) {}

// Needs one of the two streams to exist, so it may be called only once Connect has created it.
WebSocketTransport::Socket& WebSocketTransport::LowestLayer() {
    return tls_ ? boost::beast::get_lowest_layer(*tls_) : boost::beast::get_lowest_layer(*plain_);
}

void WebSocketTransport::Connect(Target target) {
    target_ = std::move(target);
    if (target_.secure) {
        namespace ssl = boost::asio::ssl;
        tlsContext_.emplace(ssl::context::tls_client);
        boost::system::error_code ec;
        tlsContext_->set_default_verify_paths(ec);
        if (!target_.caFile.empty()) tlsContext_->load_verify_file(target_.caFile, ec);
        if (ec) return FailSoon("cannot load trusted certificates: " + ec.message());
        tls_ = std::make_unique<TlsStream>(io_, *tlsContext_);
        auto& stream = tls_->next_layer();
        stream.set_verify_mode(ssl::verify_peer);
        // Without this check a certificate issued by a trusted authority for some other host would
        // pass.
        stream.set_verify_callback(ssl::host_name_verification(target_.host));
        // SNI carries host names only, so an address literal is connected to without it.
        if (!IsIpLiteral(target_.host) &&
            !SSL_set_tlsext_host_name(stream.native_handle(), target_.host.c_str()))
            return FailSoon("cannot set the TLS server name");
    } else {
        plain_ = std::make_unique<PlainStream>(io_);
    }
    WithStream([](auto& ws) {
        ws.read_message_max(kMaxMessageBytes);
        // Each message goes out as a single frame.
        ws.auto_fragment(false);
    });
    boost::asio::async_connect(LowestLayer(), target_.endpoints,
                               [self = shared_from_this()](const boost::system::error_code& ec, const auto&) {
                                   self->OnTcpConnected(ec);
                               });
}

// Posts the failure so that `ended` is not called from inside Connect, while the owner may still
// be setting up.
void WebSocketTransport::FailSoon(std::string message) {
    boost::asio::post(io_, [self = shared_from_this(), message = std::move(message)]() mutable {
        self->Finish(WebSocketEnd::Failed(std::move(message)));
    });
}

void WebSocketTransport::OnTcpConnected(const boost::system::error_code& ec) {
    // Abort may have run while this completion was waiting, and the socket is then already closed.
    if (finished_) return;
    if (ec) return Finish(WebSocketEnd::Failed("connect failed: " + ec.message()));
    boost::system::error_code ignored;
    // Small messages go out at once instead of waiting to be merged. The connection works without
    // the option, so an error is ignored.
    LowestLayer().set_option(Tcp::no_delay(true), ignored);
    if (!tls_) return StartUpgrade();
    tls_->next_layer().async_handshake(
        boost::asio::ssl::stream_base::client,
        [self = shared_from_this()](const boost::system::error_code& ec) {
            if (self->finished_) return;
            if (ec) return self->Finish(WebSocketEnd::Failed("TLS: " + ec.message()));
            self->StartUpgrade();
        });
}

void WebSocketTransport::StartUpgrade() {
    WithStream([this](auto& ws) {
        ws.async_handshake(
            upgradeResponse_, target_.hostHeader, target_.target,
            [self = shared_from_this()](const boost::system::error_code& ec) { self->OnUpgraded(ec); });
    });
}

void WebSocketTransport::OnUpgraded(const boost::system::error_code& ec) {
    if (finished_) return;
    // The server answered with HTTP but did not switch protocols. This gets its own kind so that
    // the owner can tell a status such as 403 from a network failure.
    if (ec == websocket::error::upgrade_declined) {
        WebSocketEnd refused = WebSocketEnd::Failed("websocket upgrade refused");
        refused.kind = WebSocketEnd::Kind::Refused;
        refused.httpStatus = static_cast<int>(upgradeResponse_.result_int());
        return Finish(std::move(refused));
    }
    if (ec) return Finish(ec);
    open_ = true;
    ReadNext();
    // Messages sent before the upgrade have been waiting in the queue; from here each finished
    // write starts the next.
    if (!outbox_.empty()) WriteNext();
}

void WebSocketTransport::ReadNext() {
    WithStream([this](auto& ws) {
        ws.async_read(readBuffer_, [self = shared_from_this()](const boost::system::error_code& ec,
                                                               std::size_t) { self->OnRead(ec); });
    });
}

void WebSocketTransport::OnRead(const boost::system::error_code& ec) {
    if (finished_) return;
    if (ec) return Finish(ec);
    bool binary = false;
    WithStream([&](auto& ws) { binary = !ws.got_text(); });
    const auto bytes = readBuffer_.data();
    if (!detached_ && listener_.message)
        listener_.message(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()), binary);
    // The listener may have called Abort, so look again before reading on. The buffer is consumed
    // only after the call because the view points into it.
    if (finished_) return;
    readBuffer_.consume(readBuffer_.size());
    ReadNext();
}

void WebSocketTransport::Send(std::string text) {
    if (finished_ || closing_) return;
    outbox_.push_back(std::move(text));
    // With a write in flight, OnWritten picks the message up. Appending to a deque leaves its
    // elements in place, so the pending write's buffer stays valid.
    if (open_ && !writing_) WriteNext();
}

void WebSocketTransport::WriteNext() {
    writing_ = true;
    WithStream([this](auto& ws) {
        ws.text(true);
        ws.async_write(boost::asio::buffer(outbox_.front()),
                       [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
                           self->OnWritten(ec);
                       });
    });
}

void WebSocketTransport::OnWritten(const boost::system::error_code& ec) {
    writing_ = false;
    if (finished_) return;
    if (ec) return Finish(ec);
    // Removed only now, since the write was reading from this string.
    outbox_.pop_front();
    if (!outbox_.empty()) WriteNext();
    else if (closing_) StartClose();
}

// Before the upgrade no close handshake is possible, so the connection is dropped and queued
// messages are lost. Afterwards `closing_` makes Send refuse new text, the queue drains, and the
// last OnWritten starts the close.
void WebSocketTransport::Shutdown() {
    detached_ = true;
    if (finished_ || closing_) return;
    if (!open_) return Abort();
    closing_ = true;
    if (!writing_) StartClose();
}

void WebSocketTransport::StartClose() {
    WithStream([this](auto& ws) {
        // Limits the wait for a peer that does not answer the close; when time runs out the
        // operation completes with an error and Finish still runs.
        ws.set_option(
            websocket::stream_base::timeout{kCloseHandshakeLimit, websocket::stream_base::none(), false});
        ws.async_close(
            websocket::close_code::normal,
            [self = shared_from_this()](const boost::system::error_code& ec) { self->Finish(ec); });
    });
}

void WebSocketTransport::Abort() {
    detached_ = true;
    Finish(WebSocketEnd::Closed("aborted"));
}

void WebSocketTransport::Finish(const boost::system::error_code& ec) {
    // No error means that our own close handshake completed.
    if (!ec || IsOrderlyEnd(ec)) return Finish(WebSocketEnd::Closed(ec ? ec.message() : "closed"));
    Finish(WebSocketEnd::Failed(ec.message()));
}

void WebSocketTransport::Finish(WebSocketEnd end) {
    if (finished_) return;
    finished_ = true;
    // Has to be read before `open_` is cleared.
    end.upgraded = open_;
    open_ = false;
    // A failure to load certificates ends here before a stream exists.
    if (plain_ || tls_) {
        boost::system::error_code ignored;
        // Cancels pending operations; their handlers still run and release their hold on the
        // transport.
        LowestLayer().close(ignored);
    }
    if (!detached_ && listener_.ended) listener_.ended(end);
}

}  // namespace engine
