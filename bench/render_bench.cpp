// One rendered frame of a match screen (board, 16 tokens, a full screen of HUD) with SDL's software
// renderer, at the default window size and at the canvas's reference size: a screenshot's full draw,
// and a window frame in which one node moved (the sketch that finds the change, then the draw).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/support/SampleScene.h"
#include "engine/render/ScenePainter.h"
#include "engine/render/SdlRenderer.h"

namespace {

std::unique_ptr<engine::Application> SampleApp(const benchmark::State& state) {
    static const std::string assets = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ludo-render-bench";
        sample::WriteAssets(dir.string());
        return dir.string();
    }();
    engine::ApplicationOptions options;
    options.assetDir = assets;
    options.windowWidth = static_cast<int>(state.range(0));
    options.windowHeight = static_cast<int>(state.range(1));
    auto app = std::make_unique<engine::Application>(options, engine::Settings{});
    sample::Build(*app);
    app->RunFrames(2);
    return app;
}

void RenderFrame(benchmark::State& state) {
    auto app = SampleApp(state);
    auto renderer = engine::SdlRenderer::Offscreen(app->Log());
    engine::SdlRenderer* offscreen = renderer.get();
    app->SetRenderer(std::move(renderer));
    app->RunFrame();
    std::string error;
    if (!offscreen->RenderOffscreen(error)) state.SkipWithError(error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(offscreen->RenderOffscreen(error));
}

void RenderChangedWindowFrame(benchmark::State& state) {
    auto app = SampleApp(state);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, app->View().WindowWidth(), app->View().WindowHeight(), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    {
        engine::TextFitCheck fit(app->Log());
        engine::ScenePainter painter(target, app->Log(), fit);
        engine::Node& moving = *app->GetScene().Roots().back()->GetChild(0);  // a HUD panel
        const engine::Vec2 at = moving.LocalPosition();
        float step = 0;
        painter.Paint(*app, true);  // the uploads, as the other case makes them before it counts
        for (auto _ : state) {
            moving.SetLocalPosition(at + engine::Vec2{step = 1 - step, 0});
            if (!painter.Paint(*app, true)) state.SkipWithError("a moved node left the frame unchanged");
        }
    }
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
}

BENCHMARK(RenderFrame)->Args({450, 800})->Args({720, 1280})->Unit(benchmark::kMillisecond);
BENCHMARK(RenderChangedWindowFrame)->Args({450, 800})->Args({720, 1280})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
