// A field of view of 90 rays with 4 edge iterations, rebuilt every frame in a room of
// pillars: time and allocations per rebuild. Baseline in the same run: the 90 sight rays
// cast directly, which is the least a rebuild can cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "toolkit/geometry/field_of_view.h"

namespace {

constexpr int kBlockers = 10;

struct Room {
    rim::Runtime rt;
    quorvel::G_AddSetFieldOfView* eye = nullptr;

    Room() {
        rim::installPhysics(rt);
        rim::Scene& scene = rt.createScene("Bench", 0);
        // A ring of pillars in front of the eye, so the fan has edges to refine.
        for (int i = 0; i < 8; ++i) {
            rim::SceneObject& p = scene.createObject("pillar");
            const float a = (-40.0f + 10.0f * static_cast<float>(i)) * rim::mathf::kDeg2Rad;
            p.transform().setPosition({6 * std::sin(a), 0, 6 * std::cos(a)});
            p.setLayer(kBlockers);
            p.addComponent<rim::BoxCollider>()->size = {0.6f, 2, 0.6f};
        }
        rim::SceneObject& o = scene.createObject("eye");
        o.setActive(false);
        eye = o.addComponent<quorvel::G_AddSetFieldOfView>();
        eye->blockMask = 1 << kBlockers;
        eye->viewRadius.setConstant(10);
        eye->viewAngle.setConstant(90);
        eye->effectResolution = 1;
        eye->edgeResolveIterations = 4;
        eye->edgeDistanceThreashold = 0.5f;
        o.setActive(true);
        rt.step(0.02f);
        rt.step(0.02f);  // the first rebuilds size the buffers
    }
};

void BM_FieldOfViewRebuild(benchmark::State& state) {
    Room room;
    size_t before = rimbench::allocations();
    for (auto _ : state) room.eye->DrawFieldOfView();
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(rimbench::allocations() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["points"] = room.eye->viewMesh->vertexCount() - 1;
}
BENCHMARK(BM_FieldOfViewRebuild);

void BM_NinetyRaysOnly(benchmark::State& state) {
    Room room;
    for (auto _ : state)
        for (int i = 0; i < 90; ++i) {
            const float a = static_cast<float>(i - 45) * rim::mathf::kDeg2Rad;
            rim::RaycastHit hit;
            benchmark::DoNotOptimize(
                rim::Physics::raycast({}, {std::sin(a), 0, std::cos(a)}, hit, 10, 1 << kBlockers));
        }
}
BENCHMARK(BM_NinetyRaysOnly);

void printSummary(const rimbench::TimingReporter& times) {
    const double rebuild = times.ns("BM_FieldOfViewRebuild"), rays = times.ns("BM_NinetyRaysOnly");
    if (rebuild < 0 || rays < 0) return;
    std::printf("\nfield of view, 90 rays, 4 edge iterations:\n");
    std::printf("  rebuild               %8.2f us\n", rebuild / 1000);
    std::printf("  the 90 rays alone     %8.2f us\n", rays / 1000);
    std::printf("  ratio                 %8.2f\n", rebuild / rays);
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
