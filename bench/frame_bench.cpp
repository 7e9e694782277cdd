// One frame of a busy scene: 2,000 active nodes, 500 behaviours, 200 tweens and 100 named timers.
#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    // Turns the node by one in each update, so every spinning node has a changed transform for the
    // frame to process.
    void Update() override { GetNode().SetLocalRotation(GetNode().LocalRotation() + 1); }
};

void BM_BusyFrame(benchmark::State& state) {
    engine::Application app({}, {});
    engine::Node& canvas = app.GetScene().CreateRoot("Canvas");
    engine::Canvas::AddTo(canvas);
    int nodes = 1, behaviours = 0, tweens = 0, timers = 0;
    // Each panel adds itself and 49 rows, so with the canvas the scene holds 1 + 40 * 50 = 2001
    // nodes. The caps below fill from the first panels on: 500 behaviours cover ten panels (490
    // rows) and ten rows of the eleventh.
    for (int panel = 0; panel < 40; ++panel) {
        engine::Node& p = canvas.CreateChild("Panel");
        p.AddComponent<engine::RectTransform>().SetSize({700, 1200});
        auto& layout = p.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 2;
        ++nodes;
        for (int row = 0; row < 49; ++row) {
            engine::Node& r = p.CreateChild("Row");
            r.AddComponent<engine::RectTransform>().SetSize({700, 20});
            if (row % 2) r.AddComponent<engine::Image>();
            else r.AddComponent<engine::Text>().SetText("Row");
            ++nodes;
            if (behaviours < 500) {
                auto& s = r.AddComponent<Spinner>();
                ++behaviours;
                if (timers < 100) {
                    s.InvokeRepeating("Tick", 0, 0.1, [] {});
                    ++timers;
                }
            }
            if (tweens < 200) {
                // A duration this long keeps the tweens from finishing while frames are being
                // measured.
                app.Tweens().LocalMove(r, {10, 10}, 1e6);
                ++tweens;
            }
        }
    }
    // Two frames run before timing, so work done only on the first frames stays out of the result.
    app.RunFrames(2);
    for (auto _ : state) app.RunFrame();
    state.counters["nodes"] = nodes;
    state.counters["behaviours"] = behaviours;
    // Tweens and timers are counted by the app after the loop, so one that ended early would show
    // here.
    state.counters["tweens"] = static_cast<double>(app.Tweens().Count());
    state.counters["timers"] = static_cast<double>(app.Scheduler().PendingCount());
}

}  // namespace

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
