// Per-frame cost of 10,000 running tweens, beside the same work through the tweeny library,
// with a count of heap allocations made while the frames run (there should be none).
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/tween/tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween ends while a benchmark runs.
constexpr float kSeconds = 100000.0f;

rim::Vec3 endOf(int i) {
    return {float(i % 100), float(i % 37) * 0.5f, float(i % 11) - 5.0f};
}

// Counts allocations over the timed loop and reports them per frame.
template <class Frame>
void runFrames(benchmark::State& state, Frame frame) {
    for (int i = 0; i < 3; ++i) frame();  // warm up
    size_t before = rimbench::allocations();
    for (auto _ : state) frame();
    size_t made = rimbench::allocations() - before;
    state.SetItemsProcessed(state.iterations() * kTweens);
    state.counters["allocs/frame"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
}

// Plain Vec3 values eased out-quad into an array: the same work both libraries do.
void BM_RimValueTweens(benchmark::State& state) {
    rim::Runtime rt;
    rim::Tweens& tweens = rim::installTweens(rt);
    std::vector<rim::Vec3> out(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        rim::Vec3* p = &out[static_cast<size_t>(i)];
        tweens.to([p] { return *p; }, [p](rim::Vec3 v) { *p = v; }, endOf(i), kSeconds)
            .ease(rim::Ease::OutQuad);
    }
    runFrames(state, [&] { rt.step(kFrame); });
    benchmark::DoNotOptimize(out.data());
}
BENCHMARK(BM_RimValueTweens);

void BM_TweenyValueTweens(benchmark::State& state) {
    using Tw = tweeny::tween<float, float, float>;
    std::vector<Tw> tweens;
    tweens.reserve(kTweens);
    std::vector<rim::Vec3> out(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        rim::Vec3 e = endOf(i);
        // Durations in milliseconds, stepped by whole frames.
        tweens.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                             .to(e.x, e.y, e.z)
                             .during(static_cast<uint32_t>(kSeconds * 1000.0f))
                             .via(tweeny::easing::quadraticOut));
    }
    const int32_t dt = static_cast<int32_t>(std::lround(kFrame * 1000.0f));
    runFrames(state, [&] {
        for (size_t i = 0; i < tweens.size(); ++i) {
            const auto& v = tweens[i].step(dt);
            out[i] = {v[0], v[1], v[2]};
        }
    });
    benchmark::DoNotOptimize(out.data());
}
BENCHMARK(BM_TweenyValueTweens);

// Our own transform moves (no counterpart in tweeny): local moves of scene objects.
void BM_RimTransformMoves(benchmark::State& state) {
    rim::Runtime rt;
    rim::Scene& scene = rt.createScene("Bench", 0);
    rim::Tweens& tweens = rim::installTweens(rt);
    for (int i = 0; i < kTweens; ++i) {
        rim::SceneObject& o = scene.createObject("T");
        tweens.localMove(o.transform(), endOf(i), kSeconds);
    }
    runFrames(state, [&] { rt.step(kFrame); });
}
BENCHMARK(BM_RimTransformMoves);

// The frame with no tweens, to read the figures above net of the engine's own frame.
void BM_RimEmptyFrame(benchmark::State& state) {
    rim::Runtime rt;
    rim::installTweens(rt);
    for (auto _ : state) rt.step(kFrame);
}
BENCHMARK(BM_RimEmptyFrame);

// After the table: nanoseconds per tween and the ratio against tweeny.
void printSummary(const rimbench::TimingReporter& times) {
    double empty = times.ns("BM_RimEmptyFrame");
    double rim = times.ns("BM_RimValueTweens"), tw = times.ns("BM_TweenyValueTweens");
    double moves = times.ns("BM_RimTransformMoves");
    if (rim < 0 || tw < 0) return;
    std::printf("\n%d tweens per frame:\n", kTweens);
    std::printf("  rim value tweens      %7.2f ns/tween (frame included)\n", rim / kTweens);
    std::printf("  tweeny value tweens   %7.2f ns/tween\n", tw / kTweens);
    std::printf("  ratio rim / tweeny    %7.2f\n", rim / tw);
    if (moves >= 0) std::printf("  rim transform moves   %7.2f ns/tween\n", moves / kTweens);
    if (empty >= 0) std::printf("  empty engine frame    %7.0f ns\n", empty);
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
