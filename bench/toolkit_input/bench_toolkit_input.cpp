// The per-frame work of the input blocks while the pointer is held and dragged: the drag
// pointer's three rays, a swipe being tracked, the joystick's look angle and a touch
// block's press test. Reports allocations per frame of the blocks (must be 0) beside the
// time. Baseline in the same run: the same three rays cast straight through the engine.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "toolkit/input/swipe_detection.h"
#include "toolkit/input/touch_and_drag_pointer.h"
#include "toolkit/input/touch_on_objects.h"
#include "toolkit/input/virtual_joyped.h"

namespace {

using Pointer = quorvel::G_AddTouchAndDragPointer;

// A camera looking along +z at a ground plane with an anchor, a goal and a cancel strip,
// and the pointer held down over the ground.
struct World {
    rim::Runtime rt;
    rim::Input* input = nullptr;
    rim::Camera* camera = nullptr;
    Pointer* pointer = nullptr;
    quorvel::UI_AddSwipeDetection* swipe = nullptr;
    quorvel::UI_AddVirtualJoyPed* joystick = nullptr;
    quorvel::G_AddTouchOnObjects* touch = nullptr;

    rim::SceneObject& box(rim::Scene& scene, rim::Vec3 at, rim::Vec3 size, int layer) {
        rim::SceneObject& o = scene.createObject("box");
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.addComponent<rim::BoxCollider>()->size = size;
        return o;
    }

    World() {
        rim::installPhysics(rt);
        input = &rim::installInput(rt);
        input->setScreenSize(800, 600);
        rim::Scene& scene = rt.createScene("Bench", 0);
        rim::SceneObject& cam = scene.createObject("Main Camera");
        cam.setTag("MainCamera");
        camera = cam.addComponent<rim::Camera>();
        box(scene, {0, 0, 12}, {40, 40, 1}, 9);
        box(scene, {-3, 0, 10}, {1, 1, 1}, 8);
        box(scene, {3, 0, 10}, {1, 1, 1}, 10);
        box(scene, {0, 2, 10}, {0.5f, 1, 1}, 11);
        rim::SceneObject& o = scene.createObject("blocks");
        o.setActive(false);
        pointer = o.addComponent<Pointer>();
        pointer->isEnableTouchInput.setConstant(true);
        pointer->selectStartleLayers = 1 << 8;
        pointer->selectDragleLayers = 1 << 9;
        pointer->selectEndleLayers = 1 << 10;
        pointer->selectCancleLayers = 1 << 11;
        pointer->maxRayShootingDistance.setConstant(100);
        pointer->selectPositionType = Pointer::PositionType::hitPosition;
        pointer->dragDelayTime.setConstant(0.1f);
        swipe = o.addComponent<quorvel::UI_AddSwipeDetection>();
        swipe->swipeCondition.setConstant(true);
        swipe->swipeMagnitude.setConstant(1e6f);  // tracked, never recognised
        joystick = o.addComponent<quorvel::UI_AddVirtualJoyPed>();
        touch = o.addComponent<quorvel::G_AddTouchOnObjects>();
        touch->isEnableTouchInput.setConstant(true);
        touch->selectTouchableLayers = 1 << 9;
        touch->maxRayShootingDistance.setConstant(100);
        o.setActive(true);
        rt.step(1.0f / 60);
        // Pressed on the ground off the anchor, then moved: the press stays under way.
        input->injector().pointerMove(screen({-1, -1, 12}));
        input->injector().pointerDown(screen({-1, -1, 12}));
        rt.step(1.0f / 60);
        input->injector().pointerMove(screen({1, -1, 12}));
        rt.step(1.0f / 60);
    }
    rim::Vec2 screen(rim::Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
};

World& world() {
    static World w;
    return w;
}

void BM_InputBlocksFrame(benchmark::State& state) {
    World& w = world();
    long allocations = 0;
    for (auto _ : state) {
        size_t before = rimbench::allocations();
        w.pointer->update();
        w.swipe->update();
        w.joystick->update();
        w.touch->update();
        allocations += static_cast<long>(rimbench::allocations() - before);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// What the engine charges for the pointer's three rays alone.
void BM_ThreeRays(benchmark::State& state) {
    World& w = world();
    const rim::Ray ray = w.camera->screenPointToRay(w.input->mousePosition());
    rim::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rim::Physics::raycast(ray, hit, 100, 1 << 9));
        benchmark::DoNotOptimize(rim::Physics::raycast(ray, hit, 100, 1 << 11));
        benchmark::DoNotOptimize(rim::Physics::raycast(ray, hit, 100, 1 << 10));
    }
}

BENCHMARK(BM_InputBlocksFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ThreeRays)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, [](const rimbench::TimingReporter& r) {
        const double blocks = r.ns("BM_InputBlocksFrame"), rays = r.ns("BM_ThreeRays");
        if (blocks > 0 && rays > 0)
            std::printf("input blocks per frame: %.2f x the pointer's three rays\n", blocks / rays);
    });
}
