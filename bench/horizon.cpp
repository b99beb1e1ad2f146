// One shading calculation over the year: 183 days, 25 hours, the whole
// sky grid for every hour with the sun up.
#include "climate/horizon/ShadingFactor.h"

#include <benchmark/benchmark.h>

namespace {
struct Status final : kd7::HorizonWindow {
    std::string name() const override { return "ShowShadinCalculation"; }
    bool manualChecked() const override { return false; }
    void setManualModeVisible(bool) override {}
};
}  // namespace

static void HorizonDraw(benchmark::State& state) {
    kd7::ShadingFactor h;
    h.reset("Del");
    h.Part(0)->TopAngleLow = h.Part(0)->TopAngleHigh = 10;
    Status window;
    kd7::ScriptedUserDialogs ui;
    for (auto _ : state) {
        ui.progressValues.clear();
        ui.clear();
        h.Draw(window, 0, 59.33f, ui);
        benchmark::DoNotOptimize(h.ShadingFactors(1, 1, 1));
    }
}
BENCHMARK(HorizonDraw)->Unit(benchmark::kMillisecond);
