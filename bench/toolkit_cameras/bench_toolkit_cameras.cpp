// A frame of the multi-target camera with 100 moving targets: the box around them, the
// camera's move and its zoom. Reports allocations per frame (must be 0). Baseline in the
// same run: the same frame with the camera switched off, which is the engine's own cost of
// the frame and of moving the targets.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/allocation_counter.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "toolkit/cameras/camera_controller/multiple_targets.h"

namespace {

using quorvel::G_AddCameraMultipleTargets;

constexpr int kTargets = 100;

struct World {
    rim::Runtime rt;
    G_AddCameraMultipleTargets* camera = nullptr;
    std::vector<rim::Transform*> targets;

    explicit World(bool cameraOn) {
        rim::Scene& scene = rt.createScene("Bench", 0);
        rim::SceneObject& cam = scene.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<rim::Camera>();
        rim::SceneObject& rig = scene.createObject("rig");
        rig.setActive(false);
        camera = rig.addComponent<G_AddCameraMultipleTargets>();
        camera->projection = G_AddCameraMultipleTargets::CameraProjection::Perspactive;
        camera->moveSmooth = 30;
        camera->minZoom.setConstant(40);
        camera->maxZoom.setConstant(70);
        camera->zoomLimiter.setConstant(20);
        rig.setActive(true);
        for (int i = 0; i < kTargets; ++i) {
            rim::SceneObject& o = scene.createObject("target");
            targets.push_back(&o.transform());
            camera->OnRegisterAsTarget(&o.transform());
        }
        camera->setEnabled(cameraOn);
        frame();
    }
    void frame() {
        const float t = rt.time().time();
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->setPosition({std::sin(t + i) * 10, 0, std::cos(t * 0.5f + i) * 10});
        rt.step(1.0f / 60);
    }
};

void run(benchmark::State& state, bool cameraOn) {
    World w(cameraOn);
    long allocations = 0;
    for (auto _ : state) {
        size_t before = rimbench::allocations();
        w.frame();
        allocations += static_cast<long>(rimbench::allocations() - before);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["targets"] = kTargets;
}

void BM_FrameWithMultiTargetCamera(benchmark::State& state) {
    run(state, true);
}
void BM_FrameWithoutCamera(benchmark::State& state) {
    run(state, false);
}

BENCHMARK(BM_FrameWithMultiTargetCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutCamera)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
