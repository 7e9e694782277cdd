// Frame cost of the headless app during a four-seat practice match: the local seat tapped as a player
// would, three computer seats, played from the first frame to the result screen. Reports the median
// and 99th percentile of the frame time and the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "integration/BoardMatchDriver.h"
#include "match/ui/InGameUiManager.h"

namespace {

constexpr int kFrameBound = 30 * 60 * 30;  // thirty minutes of virtual play

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const auto rank = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
    return values[rank];
}

void BM_FourSeatPracticeMatchFrame(benchmark::State& state) {
    std::vector<double> frameMicros;
    for (auto _ : state) {
        StartedGame game;
        game.StartMatch(GameMode::OFFLINE, 4, BoardColors::BLUE);
        engine::Application& app = game.App();
        BoardMatchDriver driver(app);
        for (int steps = 0; steps < kFrameBound; ++steps) {
            const uint64_t before = app.Time().FrameCount();
            const auto start = std::chrono::steady_clock::now();
            if (!driver.Step()) break;
            const double micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            // A tap runs two frames (pointer down, pointer up).
            const uint64_t frames = std::max<uint64_t>(1, app.Time().FrameCount() - before);
            for (uint64_t f = 0; f < frames; ++f) frameMicros.push_back(micros / static_cast<double>(frames));
        }
        if (!InGameUiManager::instance ||
            !InGameUiManager::instance->IsScreenActive(InGameScreens::WinnerScreen))
            state.SkipWithError("the match did not reach its result screen");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = static_cast<double>(frameMicros.size());
    state.counters["median_us"] = Percentile(frameMicros, 0.5);
    state.counters["p99_us"] = Percentile(frameMicros, 0.99);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_FourSeatPracticeMatchFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
