// Navigation costs: baking a 60 x 60 floor with twenty walls, and a frame of 1, 16 and 64
// agents pacing between the walls (path planning on every turn, avoidance among them),
// beside the empty frame. Reports heap allocations per frame (there should be none).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_world.h"

namespace {

// Builds a walled level, bakes a navigation mesh from it and times the bake, frames with agents
// walking on it, and frames with nothing in them. The agent case has to bake before it hands out
// destinations, since paths are planned on the mesh. The summary subtracts the empty frame from
// each agent case and divides by the number of agents.
constexpr float kFrame = 1.0f / 60.0f;

// The size goes in as the object's scale, and the mode decides whether the box is floor or
// obstacle.
void box(rim::Scene& scene, rim::Vec3 at, rim::Vec3 size, rim::NavGeometryMode mode) {
    rim::SceneObject& o = scene.createObject("Box");
    o.transform().setPosition(at);
    o.transform().setLocalScale(size);
    o.addComponent<rim::NavGeometry>()->mode = mode;
}

// A floor with twenty walls in staggered rows.
void level(rim::Scene& scene) {
    // Centred at -0.5 with height 1, the floor has its top at 0, the height at which agents are
    // placed.
    box(scene, {0, -0.5f, 0}, {60, 1, 60}, rim::NavGeometryMode::Walkable);
    for (int i = 0; i < 20; ++i) {
        // Rows of five, every other row shifted.
        const int row = i / 5;
        // For i = 7, row is 1 and the column 2, so x = 20 - 20 + 5 = 5 and z = 12 - 18 = -6. Walls
        // are 6 wide and 10 apart, which leaves gaps of 4.
        float x = (i % 5) * 10.0f - 20.0f + (row % 2) * 5.0f;
        float z = row * 12.0f - 18.0f;
        box(scene, {x, 1, z}, {6, 2, 1}, rim::NavGeometryMode::NotWalkable);
    }
}

void BM_Bake(benchmark::State& state) {
    rim::Runtime rt;
    level(rt.createScene("Bench", 0));
    rim::NavMeshWorld& nav = rim::installNavigation(rt);
    for (auto _ : state) benchmark::DoNotOptimize(nav.rebuild());
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK(BM_Bake)->Unit(benchmark::kMillisecond);

void BM_Agents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    rim::Runtime rt;
    rim::Scene& scene = rt.createScene("Bench", 0);
    level(scene);
    rim::NavMeshWorld& nav = rim::installNavigation(rt);
    nav.rebuild();
    // The two ends are the start and its mirror point through the centre; leg is the index of the
    // end being walked to.
    struct Walker {
        rim::NavMeshAgent* agent;
        rim::Vec3 ends[2];
        int leg;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < count; ++i) {
        const int row = i / 8;
        // Agents stand eight to a row, 6 apart, with rows 0.3 apart: i = 10 starts at x = -9, z =
        // -26.7 and heads for 9, 26.7, across all four rows of walls.
        float x = (i % 8) * 6.0f - 21.0f, z = -27.0f + row * 0.3f;
        rim::SceneObject& o = scene.createObject("Agent");
        o.transform().setPosition({x, 0, z});
        auto* a = o.addComponent<rim::NavMeshAgent>();
        a->stoppingDistance = 0.3f;
        walkers.push_back({a, {{x, 0, z}, {-x, 0, -z}}, 1});
        a->setDestination(walkers.back().ends[1]);
    }
    auto frame = [&] {
        rt.step(kFrame);
        for (Walker& w : walkers)
            if (w.agent->remainingDistance() <= w.agent->stoppingDistance) {
                // Flips between 0 and 1, sending an agent that has arrived back to its other end.
                w.leg ^= 1;
                w.agent->setDestination(w.ends[w.leg]);
            }
    };
    // One second of game time gets the agents moving before allocations are counted.
    for (int i = 0; i < 60; ++i) frame();
    size_t before = rimbench::allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] = static_cast<double>(rimbench::allocations() - before) /
                                     static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Agents)->Arg(1)->Arg(16)->Arg(64);

void BM_EmptyFrame(benchmark::State& state) {
    rim::Runtime rt;
    // Navigation is installed here too, so its own idle cost is part of the baseline.
    rim::installNavigation(rt);
    for (auto _ : state) rt.step(kFrame);
}
BENCHMARK(BM_EmptyFrame);

// After the table: the cost per agent net of the empty frame.
void printSummary(const rimbench::TimingReporter& times) {
    double empty = times.ns("BM_EmptyFrame");
    if (empty < 0) return;
    std::printf("\nAgents per frame, net of the empty frame (%.0f ns):\n", empty);
    for (int n : {1, 16, 64}) {
        // The name must match the one the library forms from the benchmark and its argument, such
        // as BM_Agents/16.
        double agents = times.ns("BM_Agents/" + std::to_string(n));
        // With 33000 ns for 16 agents and 1000 ns empty, this prints 2000 ns/agent.
        if (agents >= 0) std::printf("  %2d agents  %8.0f ns/agent\n", n, (agents - empty) / n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
