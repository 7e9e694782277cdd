// Socket.IO client against the reference JavaScript client (socket.io-client on Node), both on one local
// reference server in one run: median echo round trip, and events per second each way. The two take
// turns for several rounds, so neither gets the server warmer; each figure is the median of the rounds,
// and each round is printed too. Our frames run back to back on the real clock, so this measures the
// client, not the frame period: in the game an event waits for the next network step (up to 1/30 s).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/net/SocketIoClient.h"
#include "unit/net/RefServer.h"

namespace {

using Wall = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kRoundTrips = 2000;
constexpr int kEvents = 50000;
constexpr int kRounds = 5;

struct Figures {
    double medianRttUs = 0;
    double sendPerSecond = 0;
    double receivePerSecond = 0;
};

// Takes its own copy because it sorts, and needs at least one value. An even count gives the upper
// of the two middle values: 2000 round trips pick index 1000, and five rounds pick index 2, the
// true middle.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each figure gets its own median, so the three results may come from different rounds.
Figures MedianOf(const std::vector<Figures>& rounds) {
    std::vector<double> rtt, send, receive;
    for (const auto& r : rounds) {
        rtt.push_back(r.medianRttUs);
        send.push_back(r.sendPerSecond);
        receive.push_back(r.receivePerSecond);
    }
    return Figures{Median(rtt), Median(send), Median(receive)};
}

double Micros(Wall::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// One billion frames per second makes the frame period a single nanosecond, which is shorter than
// a frame takes to run.
engine::ApplicationOptions Unpaced() {
    engine::ApplicationOptions options;
    options.realTime = true;
    options.framesPerSecond = 1'000'000'000;  // never sleeps between frames
    return options;
}

// Runs frames until done holds, or gives up after 60 seconds. The condition is tested first, so
// one that already holds costs no frame. The time limit is looked at between frames and does not
// cut a frame short.
bool Pump(engine::Application& app, const std::function<bool()>& done) {
    const auto until = Wall::now() + std::chrono::seconds(60);
    while (!done()) {
        if (Wall::now() > until) return false;
        app.RunFrame();
    }
    return true;
}

// Measures echo time, then sending, then receiving, over one connection. Any wait that times out
// gives nullopt, so a partly measured run never reaches the medians.
std::optional<Figures> MeasureOurs(const std::string& url) {
    engine::Application app(Unpaced(), engine::Settings{});
    engine::SocketIoOptions options;
    // With reconnection off, a lost connection ends in a timeout here and is not hidden inside a
    // slower figure.
    options.reconnection = false;
    engine::SocketIoClient client(app.Io(), app.Log(), url, options);
    // counted starts at -1 to mean that no answer has come, so even an answer of 0 would end the
    // wait.
    int echoes = 0, ticks = 0, counted = -1;
    bool floodDone = false;
    client.On("echo", [&](const json&) { ++echoes; });
    client.On("counted", [&](const json& args) { counted = args[0].get<int>(); });
    client.On("tick", [&](const json&) { ++ticks; });
    client.On("flood_done", [&](const json&) { floodDone = true; });
    if (!Pump(app, [&] { return client.IsConnected(); })) return std::nullopt;

    const json payload = {{"seat", 2}, {"move", {12, 18}}, {"text", "₹ 50"}};
    // 200 echoes go round before the timed ones and are not recorded, so connection start-up and
    // first-use costs stay out of the median.
    for (int i = 0; i < 200; ++i) {
        client.Emit("echo", payload);
        if (!Pump(app, [&] { return echoes == i + 1; })) return std::nullopt;
    }
    std::vector<double> rtts;
    for (int i = 0; i < kRoundTrips; ++i) {
        // Just one echo is under way at a time, so the next one to arrive belongs to this send.
        // The time covers the Emit call and the frames run until the reply is handled.
        const int before = echoes;
        const auto start = Wall::now();
        client.Emit("echo", payload);
        if (!Pump(app, [&] { return echoes > before; })) return std::nullopt;
        rtts.push_back(Micros(Wall::now() - start));
    }
    Figures figures;
    figures.medianRttUs = Median(rtts);
    auto start = Wall::now();
    // All events are queued without a frame in between, and the clock is already running, so the
    // cost of queuing them is part of the send rate.
    for (int i = 0; i < kEvents; ++i) client.Emit("count", payload);
    // Socket.IO keeps the order of events on a connection, so this marker reaches the server after
    // the events sent before it.
    client.Emit("count_done", json::array());
    if (!Pump(app, [&] { return counted >= 0; })) return std::nullopt;
    // The rate uses the number the server reports, not kEvents. 50000 events in 500000 us are 0.5
    // s, which gives 100000 per second.
    figures.sendPerSecond = counted / (Micros(Wall::now() - start) / 1e6);

    start = Wall::now();
    // One request makes the server send the ticks. The clock runs from that request until
    // flood_done, and the rate uses the ticks that actually arrived.
    client.Emit("flood", kEvents);
    if (!Pump(app, [&] { return floodDone; })) return std::nullopt;
    figures.receivePerSecond = ticks / (Micros(Wall::now() - start) / 1e6);
    return figures;
}

// Runs the JavaScript client as a child process with the same counts and reads its figures as JSON
// from its standard output. A failed start, a bad exit status or output that is not a JSON object
// gives nullopt.
std::optional<Figures> MeasureReference(const std::string& url) {
    const std::string command = "node " LUDO_SOURCE_DIR "/tests/socketio-ref/bench-client.js " + url + " " +
                                std::to_string(kRoundTrips) + " " + std::to_string(kEvents);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // Called after the output has been read to its end, since pclose waits for the child. A
    // failing exit status discards the output, even if it would parse.
    if (pclose(pipe) != 0) return std::nullopt;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the is_object
    // test below turns away.
    const auto figures = json::parse(out, nullptr, false);
    if (!figures.is_object()) return std::nullopt;
    return Figures{figures.value("medianRttUs", 0.0), figures.value("sendPerSecond", 0.0),
                   figures.value("receivePerSecond", 0.0)};
}

}  // namespace

int main() {
    RefServer server;
    if (!server.Started()) {
        std::fprintf(stderr, "socketio_bench: the reference server did not start (scripts/install-deps)\n");
        return 1;
    }
    const std::string url = server.Url();
    std::vector<Figures> oursByRound, referenceByRound;
    // Both clients are measured in every round against the same server, so a slow spell of the
    // machine is less likely to hit just one side.
    for (int round = 0; round < kRounds; ++round) {
        const auto ours = MeasureOurs(url);
        const auto reference = MeasureReference(url);
        if (!ours || !reference) {
            std::fprintf(stderr, "socketio_bench: a measurement did not finish\n");
            return 1;
        }
        oursByRound.push_back(*ours);
        referenceByRound.push_back(*reference);
    }
    const Figures ours = MedianOf(oursByRound);
    const Figures reference = MedianOf(referenceByRound);
    std::printf(
        "socketio_bench: %d rounds of %d round trips and %d events each way, Socket.IO 4.8 on 127.0.0.1\n",
        kRounds, kRoundTrips, kEvents);
    std::printf("%-22s %14s %14s %8s\n", "", "C++ client", "JS client", "ratio");
    // Less is better for a round trip, so this ratio is the reference over ours: 100 us against 50
    // us prints 2.00x. The two rates below divide the other way round, which keeps a ratio above 1
    // in our favour in every row.
    std::printf("%-22s %14.1f %14.1f %7.2fx\n", "median echo (us)", ours.medianRttUs, reference.medianRttUs,
                reference.medianRttUs / ours.medianRttUs);
    std::printf("%-22s %14.0f %14.0f %7.2fx\n", "events/s sent", ours.sendPerSecond, reference.sendPerSecond,
                ours.sendPerSecond / reference.sendPerSecond);
    std::printf("%-22s %14.0f %14.0f %7.2fx\n", "events/s received", ours.receivePerSecond,
                reference.receivePerSecond, ours.receivePerSecond / reference.receivePerSecond);
    std::printf("\nround  echo us (C++ / JS)   sent/s (C++ / JS)   received/s (C++ / JS)\n");
    for (int round = 0; round < kRounds; ++round) {
        const Figures& o = oursByRound[round];
        const Figures& r = referenceByRound[round];
        // The ratio at the end of each row is for received events alone.
        std::printf("%5d  %8.1f / %-8.1f  %8.0f / %-8.0f  %8.0f / %-8.0f %5.2fx\n", round + 1, o.medianRttUs,
                    r.medianRttUs, o.sendPerSecond, r.sendPerSecond, o.receivePerSecond, r.receivePerSecond,
                    o.receivePerSecond / r.receivePerSecond);
    }
    std::printf("(ratios above 1 mean the C++ client is faster)\n");
    return 0;
}
