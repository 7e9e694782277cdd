// Durable preference writes, and many concurrent GETs to a local server through the frame loop.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/app/Application.h"
#include "support/LocalHttpServer.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_PreferencesSetAndSave(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "ludo-bench-prefs";
    // Leftovers of an interrupted run are removed, so each run starts from an empty directory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::Logger log;
        engine::CredentialStore credentials(dir.string(), "file", log);
        engine::Preferences prefs(dir.string(), log, credentials);
        int n = 0;
        for (auto _ : state) {
            // The value changes on every pass, so each Save has something new to write.
            prefs.SetInt("unbiasedTimer", ++n);
            if (!prefs.Save()) state.SkipWithError("save failed");
        }
        state.SetItemsProcessed(state.iterations());
    }
    // Comes after the inner scope has closed, so the preferences and the log are destroyed before
    // their directory goes.
    std::filesystem::remove_all(dir);
}
// Real time is used because waiting for the disk takes no processor time and would otherwise be
// missed.
BENCHMARK(BM_PreferencesSetAndSave)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

// Sends `count` GETs at once and runs frames until every reply is in. Frames run back to back, or paced
// at 30 per second like the game when `paced`. Reports requests per second and the frame time they add.
void BM_ConcurrentGets(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool paced = state.range(1) != 0;
    testing_support::LocalHttpServer server([](const testing_support::HttpRequestSeen&) {
        return testing_support::HttpReply{
            200, {{"Content-Type", "application/json"}}, R"({"status":"ok","coins":[]})"};
    });
    engine::Application app({}, engine::Settings{});
    engine::Logger::Capture quiet(app.Log());

    // Average time of one frame in microseconds over 200 frames. It is taken before any request is
    // sent and serves as the baseline for added_frame_us.
    auto idleFrame = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < 200; ++i) app.RunFrame();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / 200;
    };
    const double idleUs = idleFrame();
    double busyFrameUs = 0, seconds = 0;
    int64_t frames = 0, failures = 0;
    for (auto _ : state) {
        // The callbacks hold a reference to this local, which is sound because the loop below does
        // not leave the pass until all count replies have come in.
        int done = 0;
        for (int i = 0; i < count; ++i)
            app.Http().Send(engine::HttpRequest::Get(server.Url("/getCoinPackages")),
                            [&](const engine::HttpResponse& r) {
                                // A failed reply counts as done too; otherwise a single failure
                                // would keep the frame loop running for good.
                                ++done;
                                if (!r.Ok()) ++failures;
                            });
        // The clock starts after the requests have been handed over, so the cost of the Send calls
        // is not in the rate.
        const auto start = Clock::now();
        auto nextFrame = start;
        double frameUs = 0;
        while (done < count) {
            const auto frameStart = Clock::now();
            app.RunFrame();
            frameUs += std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
            ++frames;
            if (paced) {
                // The deadline moves on by a fixed step from the start instead of from now, so
                // delays do not add up. A frame of 5 ms sleeps for about 28 ms, and one that
                // overruns its deadline does not sleep.
                nextFrame += std::chrono::microseconds(33333);
                std::this_thread::sleep_until(nextFrame);
            }
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        busyFrameUs += frameUs;
    }
    if (failures) state.SkipWithError("some requests failed");
    state.counters["requests_per_s"] = static_cast<double>(count) * state.iterations() / seconds;
    state.counters["frames"] = static_cast<double>(frames) / state.iterations();
    state.counters["idle_frame_us"] = idleUs;
    // The sleep of a paced run is not part of busyFrameUs. With 150 us per busy frame and 20 us
    // idle, this reports 130.
    state.counters["added_frame_us"] = busyFrameUs / frames - idleUs;
}
// The first argument is the number of requests, the second whether frames are paced.
BENCHMARK(BM_ConcurrentGets)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
