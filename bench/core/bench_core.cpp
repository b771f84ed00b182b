// Per-frame cost of the engine core: frame ticks of many components, pending and due
// scheduled calls, and waiting routines. Each case prints ns per item per frame, the same
// cost of a bare loop of virtual calls measured in this run (x_baseline), and the heap
// allocations per frame once the scene runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/allocation_counter.h"
#include "platform/core/engine.h"
#include "platform/core/reflect/type_builder.h"

// ---- components -----------------------------------------------------------------------------

namespace bench {

// A frame tick with a little real work: turns at 90 degrees per second of game time.
class Spinner : public rim::Component {
    RIM_OBJECT(Spinner)
public:
    float angle = 0;
    void update() override { angle += time().deltaTime() * 90.0f; }
};
RIM_REGISTER(Spinner, rim::Component, "Bench.Spinner") {}

// No tick hooks: costs nothing per frame.
class Idle : public rim::Component {
    RIM_OBJECT(Idle)
public:
    int value = 0;
};
RIM_REGISTER(Idle, rim::Component, "Bench.Idle") {}

class Pinger : public rim::Component {
    RIM_OBJECT(Pinger)
public:
    int pings = 0;
    void Ping() { ++pings; }
};
RIM_REGISTER(Pinger, rim::Component, "Bench.Pinger") {
    t.op("Ping", &Pinger::Ping);
}

rim::Routine waitEveryFrame(int& n) {
    for (;;) {
        ++n;
        co_await rim::waitFrame();
    }
}

}  // namespace bench

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmFrames = 8;  // let every list and heap reach its working size

// A runtime with `count` objects, each holding one T.
template <class T>
std::vector<T*> populate(rim::Runtime& rt, int count) {
    rim::Scene& scene = rt.createScene("Bench", 0);
    std::vector<T*> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(scene.createObject("o").addComponent<T>());
    return out;
}

// ns per item of the cheapest possible equivalent: one virtual update call per component.
double baselineNsPerItem(std::vector<bench::Spinner*>& spinners) {
    std::vector<rim::Component*> plain(spinners.begin(), spinners.end());
    auto pass = [&] {
        for (rim::Component* c : plain) c->update();
    };
    for (int i = 0; i < 20; ++i) pass();
    constexpr int kPasses = 200;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) {
        pass();
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double, std::nano> ns = std::chrono::steady_clock::now() - t0;
    return ns.count() / (kPasses * static_cast<double>(plain.size()));
}

// Steps frames while measuring time; reports it per item and per frame. Allocations are
// counted over a separate run of frames, away from the benchmark library's own work.
void runFrames(benchmark::State& state, rim::Runtime& rt, int items, double baselineNs) {
    for (int i = 0; i < kWarmFrames; ++i) rt.step(kFrame);
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) rt.step(kFrame);
    std::chrono::duration<double, std::nano> ns = std::chrono::steady_clock::now() - t0;
    double frames = static_cast<double>(state.iterations());
    double perItem = ns.count() / (frames * items);
    state.counters["ns_per_item_frame"] = perItem;
    if (baselineNs > 0) state.counters["x_baseline"] = perItem / baselineNs;

    constexpr int kCountedFrames = 240;
    size_t before = rimbench::allocations();
    for (int i = 0; i < kCountedFrames; ++i) rt.step(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(rimbench::allocations() - before) / kCountedFrames;
    state.SetItemsProcessed(state.iterations() * items);
}

void FrameTicks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rim::Runtime rt;
    auto spinners = populate<bench::Spinner>(rt, n);
    double baseline = baselineNsPerItem(spinners);
    state.counters["baseline_ns"] = baseline;
    runFrames(state, rt, n, baseline);
}
BENCHMARK(FrameTicks)->Arg(10000)->Unit(benchmark::kMicrosecond);

void IdleComponents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rim::Runtime rt;
    populate<bench::Idle>(rt, n);
    runFrames(state, rt, n, 0);
}
BENCHMARK(IdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Calls waiting far in the future: what holding them costs each frame.
void PendingScheduledCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rim::Runtime rt;
    auto pingers = populate<bench::Pinger>(rt, n);
    for (int i = 0; i < n; ++i) pingers[static_cast<size_t>(i)]->invoke("Ping", 1e6f + i);
    runFrames(state, rt, n, 0);
    if (rt.scheduler().pendingCount() != static_cast<size_t>(n)) state.SkipWithError("lost calls");
}
BENCHMARK(PendingScheduledCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Repeating calls that all come due every frame: the full run-and-reschedule path.
void DueScheduledCalls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rim::Runtime rt;
    auto pingers = populate<bench::Pinger>(rt, n);
    for (bench::Pinger* p : pingers) p->invokeRepeating("Ping", 0, kFrame);
    runFrames(state, rt, n, 0);
    int64_t frames = rt.time().frameCount();
    // Each call runs about once per frame (catching up never runs away).
    if (pingers.front()->pings < frames - 2 || pingers.front()->pings > frames + 2)
        state.SkipWithError("calls did not keep pace with the frames");
}
BENCHMARK(DueScheduledCalls)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutinesWaitingAFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    rim::Runtime rt;
    auto hosts = populate<bench::Idle>(rt, n);
    std::vector<int> counts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        hosts[static_cast<size_t>(i)]->startRoutine(
            bench::waitEveryFrame(counts[static_cast<size_t>(i)]));
    runFrames(state, rt, n, 0);
}
BENCHMARK(RoutinesWaitingAFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
