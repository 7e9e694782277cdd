// The client against the reference servers (Socket.IO 4.8, 2.5, and 4.8 allowing Engine.IO 3), each test
// on a fresh server on a free port, the application running in real time.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/app/Application.h"
#include "engine/net/SocketIoClient.h"
#include "unit/net/EventRecorder.h"
#include "unit/net/LiveHarness.h"

namespace {

using engine::SocketIoClient;
using nlohmann::json;

// One row of the parameter table. The server's arguments and the client's protocol have to agree,
// since a server started without EIO 3 support would refuse a client that speaks it.
struct Flavour {
    const char* name;
    std::vector<std::string> serverArgs;
    int eio;
};

// Found by GoogleTest through argument-dependent lookup; without it a failing test would print the
// parameter as raw bytes.
void PrintTo(const Flavour& flavour, std::ostream* os) { *os << flavour.name; }

// A test calls StartServer before Client, because Client takes the address from the running
// server.
class SocketIoLive : public ::testing::TestWithParam<Flavour>, protected LiveHarness {
protected:
    void StartServer(std::vector<std::string> extra = {}) {
        // A copy, as GetParam returns a const reference and the extra arguments are appended
        // behind the flavour's own.
        auto args = GetParam().serverArgs;
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_TRUE(LiveHarness::StartServer(args))
            << "the reference server did not start (scripts/install-deps)";
    }
    // The path becomes the namespace the client asks for; empty means the default one. The
    // flavour's protocol number goes into the retry options.
    std::unique_ptr<SocketIoClient> Client(const std::string& path = "") {
        return LiveHarness::Client(server->Url("http", "127.0.0.1", path), QuickRetry(GetParam().eio));
    }
};

TEST_P(SocketIoLive, ConnectsWithTheServersIdAndKeepsTheHeartbeat) {
    // With a ping every 200 ms and 300 ms of grace, a broken heartbeat shows after about half a
    // second, well inside the 1.5 s wait below.
    StartServer({"--ping-interval", "200", "--ping-timeout", "300"});
    auto client = Client();
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Connected(*client));
    EXPECT_FALSE(client->Id().empty());
    EXPECT_EQ(events.Count("connect"), 1);

    // Several heartbeat rounds, each side waiting on the other's half of it.
    const std::string id = client->Id();
    Wait(1.5);
    // Being connected is not enough: a drop followed by a quick reconnect would look the same. The
    // unchanged id and the absent disconnect rule that out.
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(client->Id(), id);
    EXPECT_EQ(events.Count("disconnect"), 0);
    EXPECT_EQ(server->Last("disconnect"), nullptr);
}

TEST_P(SocketIoLive, CarriesEventsBothWaysWithUtf8AndLargePayloads) {
    StartServer();
    auto client = Client();
    // Lifecycle events such as connect are recorded without being asked for; the test's own events
    // have to be named here.
    EventRecorder events(*client, app.Io(), {"echo", "push", "question"});
    ASSERT_TRUE(Connected(*client));

    const std::string text = "₹ 500 जीते! 🎲 日本語 ünïcödé";
    // Whole copies of the text are appended, so the result never ends inside a UTF-8 sequence. At
    // over 200 KiB it is also past the 65535 bytes that a WebSocket frame's 16-bit length can
    // hold.
    std::string large;
    while (large.size() < 200 * 1024) large += text;
    ASSERT_TRUE(client->Emit("echo", text));
    ASSERT_TRUE(Until([&] { return events.Count("echo") == 1; }));
    // The arguments come as an array even when there is one, so a sent string returns as an array
    // holding that string.
    EXPECT_EQ(events.Last("echo")->args, json::array({text}));

    const json object = {{"blob", large}, {"seat", 3}};
    ASSERT_TRUE(client->Emit("echo", object));
    ASSERT_TRUE(Until([&] { return events.Count("echo") == 2; }));
    EXPECT_EQ(events.Last("echo")->args, json::array({object}));

    ASSERT_TRUE(client->Emit("note", json{{"large", large}}));
    // The server sends nothing back for this event, so its own log is polled. Last gives null
    // until an entry for this client exists, which is why it may be dereferenced on the next line.
    ASSERT_TRUE(Until([&] { return server->Last("received", client->Id()); }));
    EXPECT_EQ((*server->Last("received"))["args"], json::array({json{{"large", large}}}));

    // Further arguments stay in the array; an event that asks for an acknowledgement gets one.
    server->Command("emit", client->Id(), {{"event", "push"}, {"args", {"one", {{"n", 2}}, 3}}});
    server->Command("ask", client->Id(), {{"event", "question"}, {"args", {"ready?"}}});
    // Both sides are awaited, since the acknowledgement reaches the server after the client has
    // seen the question. The push was commanded earlier on the same connection, so it needs no
    // wait of its own.
    ASSERT_TRUE(Until([&] { return events.Count("question") == 1 && server->Last("answered"); }));
    EXPECT_EQ(events.Last("push")->args, json::array({"one", {{"n", 2}}, 3}));
    EXPECT_EQ(events.Last("question")->args, json::array({"ready?"}));
}

TEST_P(SocketIoLive, HandlersMayAddHandlersOrDestroyTheClientWhileAnEventIsDispatched) {
    StartServer();
    auto client = Client();
    int first = 0, second = 0, added = 0, afterDestroy = 0;
    // Enough handlers added mid-dispatch to move the list; they hear the next event, not this one.
    client->On("echo", [&](const json&) {
        // The guard keeps the second event from adding another twenty handlers, so the count after
        // it is exactly 20.
        if (++first > 1) return;
        for (int i = 0; i < 20; ++i) client->On("echo", [&](const json&) { ++added; });
    });
    client->On("echo", [&](const json&) { ++second; });
    // Resets the client from inside its own dispatch, so the code that called the handler must not
    // touch the client or the handler list afterwards.
    client->On("push", [&](const json&) { client.reset(); });
    client->On("push", [&](const json&) { ++afterDestroy; });
    ASSERT_TRUE(Connected(*client));

    client->Emit("echo", "one");
    ASSERT_TRUE(Until([&] { return first == 1; }));
    // Both original handlers run within one dispatch, so no further waiting is needed once the
    // first has counted.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(added, 0);
    client->Emit("echo", "two");
    ASSERT_TRUE(Until([&] { return first == 2; }));
    EXPECT_EQ(added, 20);

    server->Command("emit", client->Id(), {{"event", "push"}, {"args", {"bye"}}});
    // The null pointer is the signal that the handler ran; from here on the client must not be
    // dereferenced.
    ASSERT_TRUE(Until([&] { return client == nullptr; }));
    Wait(0.2);
    EXPECT_EQ(afterDestroy, 0);
}

TEST_P(SocketIoLive, ServerDisconnectDoesNotReconnect) {
    StartServer();
    auto client = Client();
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Connected(*client));

    server->Command("disconnect", client->Id());
    ASSERT_TRUE(Until([&] { return events.Count("disconnect") == 1; }));
    // This reason stands for a deliberate disconnect by the server, which the client treats as
    // final, unlike a lost transport.
    EXPECT_EQ(events.Last("disconnect")->args, json::array({"io server disconnect"}));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(client->Id().empty());
    // Well past the first back-off delay.
    Wait(0.8);
    EXPECT_EQ(events.Count("reconnect_attempt"), 0);
    EXPECT_FALSE(client->IsConnected());
}

TEST_P(SocketIoLive, DroppedTransportReconnectsAfterTheBackOffWithANewId) {
    StartServer();
    auto client = Client();
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Connected(*client));
    // Copied before the drop, because the client's id is replaced when it reconnects.
    const std::string first = client->Id();

    server->Command("drop", first);
    // The first connect is already counted, so the second one marks the finished reconnect.
    ASSERT_TRUE(Until([&] { return events.Count("connect") == 2; }));
    // The order is part of the contract: reconnect is raised before the connect of the new
    // session.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"connect", "disconnect", "reconnect_attempt",
                                                        "reconnect", "connect"}));
    EXPECT_EQ(events.Last("disconnect")->args, json::array({"transport close"}));
    EXPECT_EQ(events.Last("reconnect_attempt")->args, json::array({1}));
    EXPECT_EQ(events.Last("reconnect")->args, json::array({1}));
    // The times are in seconds, and 0.2 is the shortest back-off accepted. The tiny allowance
    // covers rounding in the subtraction.
    EXPECT_GE(events.Last("reconnect_attempt")->time - events.Last("disconnect")->time, 0.2 - 1e-9);
    ASSERT_TRUE(Connected(*client));
    EXPECT_NE(client->Id(), first);
}

TEST_P(SocketIoLive, SilentServerEndsInPingTimeoutAndReconnect) {
    // Protocol 4 waits for the server's pings, protocol 3 for the answers to its own.
    StartServer({"--ping-interval", "300", "--ping-timeout", "200"});
    auto client = Client();
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Connected(*client));
    const std::string first = client->Id();

    // Muting leaves the socket open, so no close arrives and the client's own timer has to notice:
    // 300 ms until a ping is due and 200 ms of grace, about half a second in all.
    server->Command("mute", first);
    ASSERT_TRUE(Until([&] { return events.Count("disconnect") == 1; }));
    EXPECT_EQ(events.Last("disconnect")->args, json::array({"ping timeout"}));
    ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
    EXPECT_NE(client->Id(), first);
}

TEST_P(SocketIoLive, UnknownNamespaceIsAConnectErrorWithoutRetry) {
    StartServer();
    auto client = Client("/nowhere");
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Until([&] { return events.Count("connect_error") == 1; }));
    // Servers of protocol 3 send this error as a bare string and those of protocol 4 as an object;
    // handlers get an object with a message in each flavour.
    EXPECT_EQ(events.Last("connect_error")->args[0]["message"], "Invalid namespace");
    // Leaves time for a retry to show itself, so the zero counts below mean something.
    Wait(0.8);
    EXPECT_EQ(events.Count("reconnect_attempt"), 0);
    EXPECT_EQ(events.Count("connect"), 0);
}

TEST_P(SocketIoLive, BinaryEventsAreDroppedAndTheStreamGoesOn) {
    StartServer();
    auto client = Client();
    EventRecorder events(*client, app.Io(), {"blob", "after_binary"});
    ASSERT_TRUE(Connected(*client));
    server->Command("binary", client->Id());
    ASSERT_TRUE(Until([&] { return events.Count("after_binary") == 1; }));
    // Checked after the later event has arrived, so a zero means the binary event was dropped and
    // is not merely late.
    EXPECT_EQ(events.Count("blob"), 0);
    EXPECT_EQ(events.Last("after_binary")->args, json::array({"ok"}));
    EXPECT_TRUE(client->IsConnected());
}

TEST_P(SocketIoLive, FourClientsAtOnce) {
    StartServer();
    std::vector<std::unique_ptr<SocketIoClient>> clients;
    // Declared after the clients and so destroyed before them, which keeps each recorder from
    // outliving the client it listens to.
    std::vector<std::unique_ptr<EventRecorder>> events;
    for (int i = 0; i < 4; ++i) {
        // The vector holds pointers, so the client a recorder was given stays in place while the
        // vector grows.
        clients.push_back(Client());
        events.push_back(
            std::make_unique<EventRecorder>(*clients.back(), app.Io(), std::vector<std::string>{"echo"}));
    }
    for (auto& c : clients) ASSERT_TRUE(Connected(*c));
    std::set<std::string> ids;
    for (auto& c : clients) ids.insert(c->Id());
    EXPECT_EQ(ids.size(), 4u);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(clients[i]->Emit("echo", json{{"seat", i}}));
    ASSERT_TRUE(Until([&] {
        for (auto& e : events)
            if (e->Count("echo") == 0) return false;
        return true;
    }));
    // Each client gets its own seat number back, so replies are not mixed up between connections.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(events[i]->Last("echo")->args, json::array({{{"seat", i}}}));
}

TEST_P(SocketIoLive, CloseRaisesDisconnectAtOnceAndTellsTheServer) {
    StartServer();
    auto client = Client();
    EventRecorder events(*client, app.Io());
    ASSERT_TRUE(Connected(*client));
    const std::string id = client->Id();
    client->Close();
    // No frame runs between Close and this check, so the event has to be raised inside the call
    // itself.
    EXPECT_EQ(events.Count("disconnect"), 1);
    EXPECT_EQ(events.Last("disconnect")->args, json::array({"io client disconnect"}));
    EXPECT_FALSE(client->Emit("echo", "late"));
    // The server learns of it only while the application keeps running, which Until takes care of;
    // Close does not wait for that.
    ASSERT_TRUE(Until([&] { return server->Last("disconnect", id); }));
    EXPECT_EQ((*server->Last("disconnect", id))["reason"], "client namespace disconnect");

    // Close is not final: the same object can be opened again and gets a fresh session.
    client->Open();
    ASSERT_TRUE(Connected(*client));
    EXPECT_NE(client->Id(), id);
}

TEST_P(SocketIoLive, DestroyedClientNeverCallsBack) {
    StartServer();
    int calls = 0;
    auto client = Client();
    for (const char* name : {"connect", "disconnect", "connect_error", "echo", "error"})
        client->On(name, [&](const json&) { ++calls; });
    ASSERT_TRUE(Until([&] { return calls == 1 && client->IsConnected(); }));
    // Destroying the client right after this leaves a 100 KiB message and its echo outstanding,
    // and neither may reach a handler.
    client->Emit("echo", std::string(100 * 1024, 'x'));
    client.reset();
    // Connecting clients too, one in the middle of the upgrade.
    auto connecting = Client();
    connecting->On("connect", [&](const json&) { ++calls; });
    // One frame lets the connection attempt begin without giving it time to finish.
    app.RunFrame();
    connecting.reset();
    Wait(0.5);
    // Still the single connect of the first client. Destruction raises no disconnect, unlike
    // Close, as that event is counted here too.
    EXPECT_EQ(calls, 1);
}

// Every test runs once for each row. The row's name ends up in the test name, so it must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, SocketIoLive,
                         ::testing::Values(Flavour{"v4", {}, 4}, Flavour{"v2", {"--server", "v2"}, 3},
                                           Flavour{"v4_eio3", {"--allow-eio3"}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
