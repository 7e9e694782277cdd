#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebSocketEnd.h"

namespace engine {

// One WebSocket connection, plain or TLS (peer and host name verified, SNI sent), driven by asio
// completions. Shared-owned: every pending operation holds the transport, so it may outlive its owner
// for a poll or two. Its owner ends it with Shutdown or Abort, after which it never calls back.
class WebSocketTransport : public std::enable_shared_from_this<WebSocketTransport> {
public:
    struct Target {
        std::vector<boost::asio::ip::tcp::endpoint> endpoints;  // tried in order
        bool secure = false;
        std::string host;        // verified against the certificate, sent as SNI
        std::string hostHeader;  // host[:port]
        std::string target;      // request target: path and query
        std::string caFile;      // extra trusted certificates (PEM), optional
    };
    struct Listener {
        std::function<void(std::string_view data, bool binary)> message;  // data lives for the call only
        std::function<void(const WebSocketEnd&)> ended;                   // once, and last
    };

    static std::shared_ptr<WebSocketTransport> Create(boost::asio::io_context& io, Listener listener);

    void Connect(Target target);
    // Queued until the connection is open; written in order.
    void Send(std::string text);
    // Stops calling back, writes what is queued, then closes the connection properly.
    void Shutdown();
    // Stops calling back and drops the connection at once.
    void Abort();

private:
    using Tcp = boost::asio::ip::tcp;
    // The context's own executor type, not the type-erased default: every read and write would
    // otherwise copy and destroy a polymorphic executor several times.
    using Socket = boost::asio::basic_stream_socket<Tcp, boost::asio::io_context::executor_type>;
    using PlainStream = boost::beast::websocket::stream<Socket>;
    using TlsStream = boost::beast::websocket::stream<boost::asio::ssl::stream<Socket>>;

    WebSocketTransport(boost::asio::io_context& io, Listener listener);

    template <class F>
    void WithStream(F&& f) {
        if (tls_) f(*tls_);
        else f(*plain_);
    }
    Socket& LowestLayer();
    void FailSoon(std::string message);
    void OnTcpConnected(const boost::system::error_code& ec);
    void StartUpgrade();
    void OnUpgraded(const boost::system::error_code& ec);
    void ReadNext();
    void OnRead(const boost::system::error_code& ec);
    void WriteNext();
    void OnWritten(const boost::system::error_code& ec);
    void StartClose();
    void Finish(const boost::system::error_code& ec);
    void Finish(WebSocketEnd end);

    boost::asio::io_context& io_;
    Listener listener_;
    Target target_;
    std::optional<boost::asio::ssl::context> tlsContext_;  // before the stream that uses it
    std::unique_ptr<PlainStream> plain_;
    std::unique_ptr<TlsStream> tls_;
    boost::beast::flat_buffer readBuffer_;
    boost::beast::websocket::response_type upgradeResponse_;
    std::deque<std::string> outbox_;
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool finished_ = false;
    bool detached_ = false;  // the owner let go: no more callbacks
};

}  // namespace engine
