// One rendered frame of a match screen (board, 16 tokens, a full screen of HUD) with SDL's software
// renderer, at the default window size and at the canvas's reference size.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/support/SampleScene.h"
#include "engine/render/SdlRenderer.h"

namespace {

void RenderFrame(benchmark::State& state) {
    static const std::string assets = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ludo-render-bench";
        sample::WriteAssets(dir.string());
        return dir.string();
    }();
    engine::ApplicationOptions options;
    options.assetDir = assets;
    options.windowWidth = static_cast<int>(state.range(0));
    options.windowHeight = static_cast<int>(state.range(1));
    engine::Application app(options, engine::Settings{});
    auto renderer = engine::SdlRenderer::Offscreen(app.Log());
    engine::SdlRenderer* offscreen = renderer.get();
    app.SetRenderer(std::move(renderer));
    sample::Build(app);
    app.RunFrames(2);
    std::string error;
    if (!offscreen->RenderOffscreen(error)) state.SkipWithError(error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(offscreen->RenderOffscreen(error));
}

BENCHMARK(RenderFrame)->Args({450, 800})->Args({720, 1280})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
