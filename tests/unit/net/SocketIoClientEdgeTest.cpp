// The client's failure paths against live peers: refused protocol versions, servers that never answer,
// oversized emits, hostile packets, and TLS verification.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Logger.h"
#include "unit/net/EventRecorder.h"
#include "unit/net/LiveHarness.h"

namespace {

using engine::SocketIoClient;
using nlohmann::json;

// Inheriting the harness lets test bodies use app, server, Client and Until directly. Each test
// gets a fresh fixture and so its own application and server.
class SocketIoEdges : public ::testing::Test, protected LiveHarness {
protected:
    void Start(std::vector<std::string> args = {}) {
        ASSERT_TRUE(StartServer(std::move(args)))
            << "the reference server did not start (scripts/install-deps)";
    }
};

// A TCP port on 127.0.0.1 that completes connections in the kernel and never reads or answers; once
// closed, nothing listens there.
class SilentPort {
public:
    // Port 0 lets the kernel choose a free port, which getsockname then reads back. Nothing calls
    // accept: connections complete in the listen queue, so a client gets a TCP connection and then
    // silence.
    SilentPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 8);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { Close(); }
    // May be called again, as the destructor does. The port number is kept, so a test can still
    // aim at the closed port.
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int Port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// Both mismatches report the same error but differ in what follows: the client on protocol 3 keeps
// trying, the client on protocol 4 against the v2 server stops.
TEST_F(SocketIoEdges, ProtocolVersionMismatchIsAClearError) {
    struct Case {
        std::vector<std::string> server;
        int eio;
        bool retries;  // only a certain mismatch stops the retries
    };
    for (const Case& c : {Case{{}, 3, true}, Case{{"--server", "v2"}, 4, false}}) {
        SCOPED_TRACE("eio " + std::to_string(c.eio));
        // The second pass replaces the server of the first.
        Start(c.server);
        auto client = Client(server->Url(), QuickRetry(c.eio));
        EventRecorder events(*client, app.Io());
        ASSERT_TRUE(Until([&] { return events.Count("connect_error") == 1; }));
        const std::string message = events.Last("connect_error")->args[0]["message"];
        EXPECT_NE(message.find("protocol version mismatch"), std::string::npos) << message;
        // Longer than the 0.2 second retry delay, so a client that retries has made an attempt by
        // now and the absence of one means something.
        Wait(0.6);
        EXPECT_EQ(events.Count("reconnect_attempt") > 0, c.retries);
        EXPECT_EQ(events.Count("connect"), 0);
    }
}

// No reference server is needed, as Until also runs without one. The silent port leads to the
// time-out and the closed one to a failed connect.
TEST_F(SocketIoEdges, UnreachableServersEndInConnectErrorsThenGiveUp) {
    SilentPort silent;
    SilentPort closed;
    closed.Close();
    struct Case {
        int port;
        const char* message;
    };
    for (const Case& c : {Case{silent.Port(), "timeout"}, Case{closed.Port(), "connect failed"}}) {
        SCOPED_TRACE(c.message);
        auto options = QuickRetry(4);
        options.timeout = 0.3;
        // One retry gives two connect errors, the first attempt's and the retry's, before the
        // client gives up. On the silent port that takes about 0.3 + 0.2 + 0.3 seconds.
        options.reconnectionAttempts = 1;
        auto client = Client("http://127.0.0.1:" + std::to_string(c.port), options);
        EventRecorder events(*client, app.Io());
        ASSERT_TRUE(Until([&] { return events.Count("reconnect_failed") == 1; }));
        // Comparing the whole list also proves that nothing else was raised in between, such as a
        // disconnect for a session that never began.
        EXPECT_EQ(events.Names(), (std::vector<std::string>{"connect_error", "reconnect_attempt",
                                                            "connect_error", "reconnect_failed"}));
        const std::string message = events.Last("connect_error")->args[0]["message"];
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_FALSE(client->IsConnected());
    }
}

// Emit reports a refusal by returning false. An emit that is too large is refused without costing
// the connection, which the echo after it proves.
TEST_F(SocketIoEdges, EmitsAreRefusedWhenNotConnectedOrAboveTheServersLimit) {
    Start({"--max-payload", "1000"});
    // Starts before the client is made, so the check at the end covers the client's log lines from
    // its first one on.
    engine::Logger::Capture log(app.Log());
    auto client = Client(server->Url(), QuickRetry(4));
    EventRecorder events(*client, app.Io(), {"echo"});
    // A recognisable value that is used in both a refused and a delivered emit; the last loop
    // checks that neither put it into the log.
    const std::string secret = "card 4111-1111-1111-1111";
    EXPECT_FALSE(client->Emit("echo", secret));
    EXPECT_TRUE(log.Contains("'echo' not sent: not connected"));
    ASSERT_TRUE(Connected(*client));

    // The text alone fills the limit of 1000, so the event name and quotes around it take the
    // packet over.
    EXPECT_FALSE(client->Emit("echo", std::string(1000, 'x')));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(client->Emit("echo", secret));
    ASSERT_TRUE(Until([&] { return events.Count("echo") == 1; }));
    // The arguments are recorded as an array, so a single one is compared inside an array.
    EXPECT_EQ(events.Last("echo")->args, json::array({secret}));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("4111"), std::string::npos) << line;
}

// An event packet from the server may bear the name of a built-in event; it must not reach the
// handlers that announce the client's own state.
TEST_F(SocketIoEdges, HostilePacketsNeitherPassForBuiltInEventsNorStopTheClient) {
    Start();
    auto client = Client(server->Url(), QuickRetry(4));
    EventRecorder events(*client, app.Io(), {"push"});
    ASSERT_TRUE(Connected(*client));
    // Copied now because the session ends below; the commands address the server's socket by this
    // id.
    const std::string first = client->Id();

    server->Command("raw", first, {{"packet", R"(2["disconnect","spoofed"])"}});
    // Sent after the raw packet on the same connection, so once push arrives the earlier packet
    // has been dealt with and the zero count below is meaningful.
    server->Command("emit", first, {{"event", "push"}, {"args", {1}}});
    ASSERT_TRUE(Until([&] { return events.Count("push") == 1; }));
    EXPECT_EQ(events.Count("disconnect"), 0);
    EXPECT_TRUE(client->IsConnected());

    // Undecodable data ends the session as the reference client does, and the client comes back.
    server->Command("raw", first, {{"packet", "2[not json"}});
    // The second connect is the last event of the recovery, so the list is complete when it is
    // compared.
    ASSERT_TRUE(Until([&] { return events.Count("connect") == 2; }));
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"connect", "push", "error", "disconnect",
                                                        "reconnect_attempt", "reconnect", "connect"}));
    EXPECT_EQ(events.Last("disconnect")->args, json::array({"parse error"}));
}

// A self-signed certificate for "localhost" only.
class TestCertificate {
public:
    TestCertificate() {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = std::filesystem::path(::testing::TempDir()) / ("socketio-tls-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
            " -subj /CN=localhost -addext subjectAltName=DNS:localhost -keyout " +
            Key() + " -out " + Cert() + " 2>/dev/null";
        // The shell command gives 0 on success; a missing openssl ends in another value, and the
        // test then stops with a clear message.
        ok_ = std::system(command.c_str()) == 0;
    }
    ~TestCertificate() { std::filesystem::remove_all(dir_); }
    bool Ok() const { return ok_; }
    std::string Cert() const { return (dir_ / "cert.pem").string(); }
    std::string Key() const { return (dir_ / "key.pem").string(); }

private:
    std::filesystem::path dir_;
    bool ok_ = false;
};

// Connecting needs both a known issuer and a matching name. The second case lacks the issuer and
// the third has it but uses a host that the certificate does not name.
TEST_F(SocketIoEdges, SecureConnectionsVerifyTheCertificateAndTheHostName) {
    TestCertificate certificate;
    ASSERT_TRUE(certificate.Ok()) << "openssl could not make a test certificate";
    Start({"--tls-cert", certificate.Cert(), "--tls-key", certificate.Key()});
    struct Case {
        const char* host;
        bool trustTheCertificate;
        bool connects;
    };
    for (const Case& c :
         {Case{"localhost", true, true}, Case{"localhost", false, false}, Case{"127.0.0.1", true, false}}) {
        SCOPED_TRACE(std::string(c.host) + (c.trustTheCertificate ? " trusted" : " untrusted"));
        auto options = QuickRetry(4);
        // With retries off, a refused certificate gives one error and the outcome is final.
        options.reconnection = false;
        // A self-signed certificate is its own issuer, so the same file serves as the CA file.
        if (c.trustTheCertificate) options.caFile = certificate.Cert();
        auto client = Client(server->Url("wss", c.host), options);
        EventRecorder events(*client, app.Io(), {"echo"});
        // Waits for either outcome, so a wrong one fails at the checks below and not by running
        // out of time.
        ASSERT_TRUE(Until([&] { return events.Count("connect") + events.Count("connect_error") > 0; }));
        if (!c.connects) {
            const std::string message = events.Last("connect_error")->args[0]["message"];
            EXPECT_NE(message.find("certificate verify failed"), std::string::npos) << message;
            continue;
        }
        // The non-ASCII letter also checks that text comes back unchanged through the encrypted
        // connection.
        ASSERT_TRUE(client->Emit("echo", "über TLS"));
        ASSERT_TRUE(Until([&] { return events.Count("echo") == 1; }));
        EXPECT_EQ(events.Last("echo")->args, json::array({"über TLS"}));
    }
}

}  // namespace
