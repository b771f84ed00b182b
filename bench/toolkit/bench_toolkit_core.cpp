// Raising an event asset with 1,000 listeners: the walk over the listeners and, when they
// answer, one scheduled call each. Reports allocations per raise (must be 0) beside the
// time. Baselines in the same run: the silent raise (every condition false) is the walk
// alone, and 1,000 plain scheduled calls are what the engine charges for the answers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/allocation_counter.h"
#include "platform/core/engine.h"
#include "toolkit/core/events/event_listener.h"
#include "toolkit/core/events/game_event.h"

namespace {

using quorvel::E_GameEvent;
using quorvel::G_AddEventListener;
using Mode = G_AddEventListener::conditionType;

constexpr int kListeners = 1000;

struct World {
    rim::Runtime rt;
    E_GameEvent event;
    explicit World(Mode mode) {
        rim::Scene& scene = rt.createScene("Bench", 0);
        for (int i = 0; i < kListeners; ++i) {
            rim::SceneObject& o = scene.createObject("listener");
            o.setActive(false);
            auto* l = o.addComponent<G_AddEventListener>();
            l->targetEvent = &event;
            l->selectCondition = mode;  // UseCondition reads the constant false
            o.setActive(true);
        }
        rt.step(1.0f / 60);
        // Warm-up: the scheduler and each listener size their bookkeeping once.
        event.TriggerEvent();
        rt.step(1.0f / 60);
    }
};

void raise(benchmark::State& state, Mode mode) {
    World w(mode);
    long allocations = 0;
    for (auto _ : state) {
        // Timed by hand: pausing the benchmark's CPU clock costs more than a raise here.
        size_t before = rimbench::allocations();
        auto start = std::chrono::steady_clock::now();
        w.event.TriggerEvent();
        auto end = std::chrono::steady_clock::now();
        allocations += static_cast<long>(rimbench::allocations() - before);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        w.rt.step(1.0f / 60);  // runs the answers, emptying the queue again
    }
    state.counters["allocs_per_raise"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["listeners"] = kListeners;
}

// The engine's part of an answering raise: the same 1,000 scheduled calls, made directly.
void BM_ScheduleOnly(benchmark::State& state) {
    World w(Mode::NoCondition);
    std::vector<G_AddEventListener*> listeners;
    for (const auto& l : w.event.listeners) listeners.push_back(l.get());
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (G_AddEventListener* l : listeners) l->invoke("TriggerEvent", 0);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        w.rt.step(1.0f / 60);
    }
}

void BM_RaiseSilent(benchmark::State& state) {
    raise(state, Mode::UseCondition);
}
void BM_RaiseAnswering(benchmark::State& state) {
    raise(state, Mode::NoCondition);
}

BENCHMARK(BM_RaiseSilent)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaiseAnswering)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
