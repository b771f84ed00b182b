// Cost of one physics tick (sync, wheels, Bullet step, write-back, contact moments) in a
// level-sized scene: a car on wheel colliders driving a loop past 200 static colliders
// and through 50 trigger volumes, with 100 loose bodies. Beside it, the tick of an empty
// world as the baseline; "vs_empty" is the scene's tick in empty ticks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/vehicle/car_builder.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace {

using namespace rim;

constexpr float kTick = 0.02f;  // one frame = one physics tick

struct Level {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    std::vector<Rigidbody*> loose;

    Level() {
        Scene& scene = rt->createScene("Level", 0);
        installPhysics(*rt);
        SceneObject& ground = scene.createObject("Ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<BoxCollider>()->size = {300, 1, 300};
        // 199 more static colliders: kerbs and posts around a loop of radius 30.
        for (int i = 0; i < 199; ++i) {
            float a = 2 * mathf::kPi * static_cast<float>(i) / 199.0f;
            float r = i % 2 ? 24.0f : 36.0f;
            SceneObject& o = scene.createObject("Kerb" + std::to_string(i));
            o.transform().setPosition({r * std::sin(a), 0.5f, r * std::cos(a)});
            o.transform().setRotation(Quat::euler(0, a * mathf::kRad2Deg, 0));
            o.addComponent<BoxCollider>()->size = {0.5f, 1, 1.5f};
        }
        // 50 pick-up volumes on the loop.
        for (int i = 0; i < 50; ++i) {
            float a = 2 * mathf::kPi * static_cast<float>(i) / 50.0f;
            SceneObject& o = scene.createObject("Pickup" + std::to_string(i));
            o.setLayer(11);
            o.transform().setPosition({30 * std::sin(a), 1, 30 * std::cos(a)});
            SphereCollider& s = *o.addComponent<SphereCollider>();
            s.radius = 1;
            s.isTrigger = true;
        }
        // 100 loose bodies: ten piles of bricks inside the loop.
        for (int i = 0; i < 100; ++i) {
            int pile = i / 10, level = i % 10;
            float a = 2 * mathf::kPi * static_cast<float>(pile) / 10.0f;
            SceneObject& o = scene.createObject("Brick" + std::to_string(i));
            o.setLayer(13);
            o.transform().setPosition({12 * std::sin(a) + 0.05f * static_cast<float>(level % 3),
                                       0.3f + 0.61f * level, 12 * std::cos(a)});
            o.addComponent<BoxCollider>()->size = {1.2f, 0.6f, 0.6f};
            Rigidbody* rb = o.addComponent<Rigidbody>();
            rb->mass = 5;
            rb->drag = 2;
            loose.push_back(rb);
        }
        VehicleInputController& input =
            *scene.createObject("VehicleInput").addComponent<VehicleInputController>();
        input.throttleInput = 0.7f;
        input.steeringInput = 0.165f;  // circles the loop
        CarSpec car;
        car.position = {-30, 1, 0};
        car.layer = 8;
        buildCar(scene, car);
        for (int i = 0; i < 100; ++i) rt->step(kTick);  // settle and get going
    }
};

// Microseconds per tick of `rt` over `ticks` ticks.
double microsPerTick(Runtime& rt, int ticks) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i) rt.step(kTick);
    std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
    return d.count() / ticks;
}

double emptyTickMicros() {
    Runtime rt;
    rt.createScene("Empty", 0);
    installPhysics(rt);
    microsPerTick(rt, 200);
    return microsPerTick(rt, 5000);
}

void BM_TickEmptyWorld(benchmark::State& state) {
    Runtime rt;
    rt.createScene("Empty", 0);
    installPhysics(rt);
    for (auto _ : state) rt.step(kTick);
}
BENCHMARK(BM_TickEmptyWorld)->Unit(benchmark::kMicrosecond);

// As play goes: piles at rest fall asleep, the car passes pick-ups and kerbs.
void BM_TickLevelScene(benchmark::State& state) {
    double baseline = emptyTickMicros();
    Level level;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) level.rt->step(kTick);
    std::chrono::duration<double, std::micro> d = std::chrono::steady_clock::now() - start;
    double perTick = state.iterations() ? d.count() / static_cast<double>(state.iterations()) : 0;
    state.counters["vs_empty"] = baseline > 0 ? perTick / baseline : 0;
    state.counters["contact_pairs"] =
        static_cast<double>(level.rt->service<PhysicsWorld>()->contactPairCount());
}
BENCHMARK(BM_TickLevelScene)->Unit(benchmark::kMicrosecond);

// Worst case: every loose body kept awake.
void BM_TickLevelSceneAllAwake(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        for (Rigidbody* rb : level.loose) rb->wakeUp();
        level.rt->step(kTick);
    }
}
BENCHMARK(BM_TickLevelSceneAllAwake)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
