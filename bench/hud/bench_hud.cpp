// Frames of a HUD that rewrites itself every frame: 200 countdowns, 200 counting score
// displays and 200 progress bars. Reports heap allocations per frame (must be 0 once the
// counts run) beside the time; the baseline in the same run is the same objects idle.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "toolkit/hud/displays/display_timer.h"
#include "toolkit/hud/displays/value_displays.h"
#include "toolkit/hud/progress/progress_bars.h"

namespace {

// Builds a scene of HUD blocks and times single frames of it, either left untriggered or with its
// displays running. Both benchmarks go through the same function and differ in whether the
// displays are started, so subtracting their times leaves the cost of the running displays. That
// difference is printed after the table.
constexpr int kEach = 200;
constexpr float kFrame = 1.0f / 60;

struct Hud {
    // The runtime's scene holds the components; the vectors keep plain pointers to them, so they
    // are good for no longer than the runtime.
    rim::Runtime rt;
    std::vector<quorvel::UI_AddDisplayTimer*> timers;
    std::vector<quorvel::UI_AddDisplayIntegerText*> scores;
    std::vector<quorvel::UI_AddProgressbarValue*> bars;

    Hud() {
        rim::installTweens(rt);
        rim::Scene& scene = rt.createScene("Bench", 0);
        for (int i = 0; i < kEach; ++i) {
            rim::SceneObject& o = scene.createObject("hud");
            // The object stays inactive while its components are added and filled in, so that they
            // become active with their references and values already set.
            o.setActive(false);
            auto* text = o.addComponent<rim::Text>();
            auto* timer = o.addComponent<quorvel::UI_AddDisplayTimer>();
            timer->targetTextReference = text;
            // A time this long keeps the countdown from running out during the benchmark.
            timer->targetTime.setConstant(1e6f);
            auto* scoreText = scene.createObject("score").addComponent<rim::Text>();
            auto* score = o.addComponent<quorvel::UI_AddDisplayIntegerText>();
            score->targetText = scoreText;
            score->selectDisplayType = quorvel::hud::DisplayType::Counter;
            score->counterUpdateTime.setConstant(1e6f);
            score->preText.setConstant("Score:");
            score->targetIntegerValue.setConstant(1000000000);
            auto* image = scene.createObject("bar").addComponent<rim::Image>();
            auto* bar = o.addComponent<quorvel::UI_AddProgressbarValue>();
            bar->progressImage = image;
            bar->progressSmooth.setConstant(0.01f);
            bar->maxProgressValue.setConstant(100);
            o.setActive(true);
            timers.push_back(timer);
            scores.push_back(score);
            bars.push_back(bar);
        }
        // One frame passes between activation and any trigger; the idle case gets this step too.
        rt.step(kFrame);
    }

    void start() {
        for (auto* t : timers) t->OnTriggerStartTimer();
        for (auto* s : scores) s->OnTriggerDisplayText();
        for (auto* b : bars) {
            // The target value is set before the bar is enabled, and equals the maximum of 100
            // given at construction.
            b->curentProgressValue.setConstant(100);
            b->OnTriggerEnableProgressbar(true);
        }
        // Warm-up: every text grows to its longest form once.
        for (int i = 0; i < 120; ++i) rt.step(kFrame);
    }
};

// Measures one step per iteration with its own clock. The counter is read outside the two clock
// reads, and the library's work between iterations falls outside both, so neither figure includes
// it.
void frames(benchmark::State& state, bool running) {
    Hud hud;
    if (running) hud.start();
    long allocations = 0;
    for (auto _ : state) {
        size_t before = rimbench::allocations();
        auto t0 = std::chrono::steady_clock::now();
        hud.rt.step(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        allocations += static_cast<long>(rimbench::allocations() - before);
        // The benchmarks are registered with manual time, so the library uses this value, in
        // seconds, instead of its own clock.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_HudIdle(benchmark::State& state) {
    frames(state, false);
}
void BM_HudRunning(benchmark::State& state) {
    frames(state, true);
}

BENCHMARK(BM_HudIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudRunning)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, [](const rimbench::TimingReporter& r) {
        double idle = r.ns("BM_HudIdle"), running = r.ns("BM_HudRunning");
        // Skips the line unless both benchmarks gave a time, as when a filter leaves one out.
        if (idle > 0 && running > 0)
            std::printf("a running HUD block costs %.0f ns a frame (idle frame of all: %.0f ns)\n",
                        (running - idle) / (3 * kEach), idle);
    });
}
