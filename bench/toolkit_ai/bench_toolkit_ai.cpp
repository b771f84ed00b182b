// 50 AI cars lapping a loop of 16 waypoints at once: the frame cost per car, against the
// same 50 bodies on their wheel colliders with no engine block (the physics' own share).
// Reports allocations per frame beside the time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench/allocation_counter.h"
#include "bench/timing_reporter.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "toolkit/ai/ai_car_engine.h"

namespace {

// Cars on the ring, and also the divisor that turns a frame's time into a time per car in the
// summary.
constexpr int kCars = 50;
constexpr float kTick = 0.02f;
using quorvel::G_Add_AiCar_Engine;

// One scene holding a floor, a ring of 16 path nodes and 50 cars spread round the same ring. The
// constructor does all the building and settling, so a finished Track only needs its runtime
// stepped. The flag decides whether the cars get the AI engine or are bare bodies on driven
// wheels.
struct Track {
    rim::Runtime rt;
    rim::Scene* scene = nullptr;

    explicit Track(bool engines) {
        rim::installPhysics(rt);
        scene = &rt.createScene("Bench", 0);
        rim::SceneObject& floor = scene->createObject("floor");
        // The box is 1 thick and centred at -0.5, so its upper face lies at y = 0. At 600 wide it
        // reaches 300 each way, well beyond the ring's radius of 120.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<rim::BoxCollider>()->size = {600, 1, 600};
        rim::SceneObject& path = scene->createObject("path");
        const float r = 120;
        for (int i = 0; i < 16; ++i) {
            // Nodes sit 22.5 degrees apart. With sine on x and cosine on z, angle 0 is on +z and
            // growing angles turn towards +x.
            const float a = static_cast<float>(i) * 2 * 3.14159265f / 16;
            rim::SceneObject& n = scene->createObject("node");
            n.transform().setParent(&path.transform());
            n.transform().setPosition({r * std::sin(a), 0.5f, r * std::cos(a)});
        }
        for (int c = 0; c < kCars; ++c) {
            const float a = static_cast<float>(c) * 2 * 3.14159265f / kCars;
            // The yaw is the ring angle in degrees plus 90, which points the car along the ring
            // instead of outwards: car 0 stands at (0, 0.7, 120) and heads for +x, where the
            // nodes' order leads. Neighbours are about 15 units apart (2 * pi * 120 / 50), clear
            // of the 4-unit bodies.
            addCar({r * std::sin(a), 0.7f, r * std::cos(a)}, a * 57.2958f + 90,
                   engines ? &path : nullptr);
        }
        for (int i = 0; i < 100; ++i) rt.step(kTick);  // settle, and size every buffer
    }

    rim::SceneObject& child(rim::SceneObject& parent, rim::Vec3 local) {
        rim::SceneObject& o = scene->createObject("part");
        o.transform().setParent(&parent.transform());
        o.transform().setLocalPosition(local);
        return o;
    }

    // The path pointer doubles as the switch: null builds a bare car, anything else adds the
    // engine and gives it that path.
    void addCar(rim::Vec3 at, float yaw, rim::SceneObject* path) {
        rim::SceneObject& root = scene->createObject("car");
        // Kept inactive until the last line of this method, so that the components become active
        // with all their fields filled in.
        root.setActive(false);
        root.transform().setPosition(at);
        root.transform().setRotation(rim::Quat::euler(0, yaw, 0));
        root.setLayer(8);
        auto* body = root.addComponent<rim::Rigidbody>();
        body->mass = 1200;
        body->drag = 0.3f;
        root.addComponent<rim::BoxCollider>()->size = {1.8f, 0.6f, 4};
        // The order is front right, front left, back right, back left. The engine's wheel fields
        // below are filled by these indices, so both must change together.
        const rim::Vec3 corners[4] = {
            {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, -1.3f}, {-0.8f, -0.2f, -1.3f}};
        rim::WheelCollider* wheels[4];
        rim::Transform* models[4];
        for (int i = 0; i < 4; ++i) {
            rim::SceneObject& w = child(root, corners[i]);
            w.setLayer(8);
            wheels[i] = w.addComponent<rim::WheelCollider>();
            wheels[i]->radius = 0.4f;
            // A bare car has nothing to drive it, so its wheels get a fixed torque, equal to the
            // engine's maximum below. With an engine they start at zero.
            wheels[i]->motorTorque = path ? 0 : 300;
            models[i] = &child(root, corners[i]).transform();
        }
        if (path) {
            auto* e = root.addComponent<G_Add_AiCar_Engine>();
            e->target = &root;
            e->visualPath = &path->transform();
            e->maxSteerAngle = 35;
            e->maxMotorTorque.setConstant(300);
            e->nextNodeGap = 8;
            // Only bit 12 is set, while car roots and wheels are on layer 8, so the sensors do not
            // pick out the other cars.
            e->sensorDetectableLayers = 1 << 12;
            // The sensors sit at z = 2.1, just ahead of the body box, whose front face is at 2.0.
            e->sensor_Front_Center = &child(root, {0, 0.3f, 2.1f}).transform();
            e->sensor_Front_Right = &child(root, {0.8f, 0.3f, 2.1f}).transform();
            e->sensor_Front_Left = &child(root, {-0.8f, 0.3f, 2.1f}).transform();
            e->sensor_Front_Angle_Right = &child(root, {0.8f, 0.3f, 2.1f}).transform();
            e->sensor_Front_Angle_Left = &child(root, {-0.8f, 0.3f, 2.1f}).transform();
            e->wheelCol_Front_Right = wheels[0];
            e->wheelCol_Front_Left = wheels[1];
            e->wheelCol_Back_Right = wheels[2];
            e->wheelCol_Back_Left = wheels[3];
            e->wheel_Front_Right = models[0];
            e->wheel_Front_Left = models[1];
            e->wheel_Back_Right = models[2];
            e->wheel_Back_Left = models[3];
        }
        root.setActive(true);
    }
};

void run(benchmark::State& state, bool engines) {
    Track t(engines);
    // Counted after the Track is built, so set-up and settling stay out of the figure.
    size_t before = rimbench::allocations();
    for (auto _ : state) t.rt.step(kTick);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(rimbench::allocations() - before) /
                           static_cast<double>(state.iterations()));
}
void BM_FiftyAiCars(benchmark::State& state) {
    run(state, true);
}
void BM_FiftyBareCars(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_FiftyAiCars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiftyBareCars)->Unit(benchmark::kMicrosecond);

void printSummary(const rimbench::TimingReporter& times) {
    const double ai = times.ns("BM_FiftyAiCars"), bare = times.ns("BM_FiftyBareCars");
    // A negative time means that benchmark did not run, for instance because a filter left it out,
    // and there is nothing to compare.
    if (ai < 0 || bare < 0) return;
    std::printf("\n%d cars, one physics tick per frame:\n", kCars);
    // Nanoseconds per frame over 50 cars, then over 1000 for microseconds: a frame of 1,000,000 ns
    // prints as 20.00.
    std::printf("  with the AI engine     %7.2f us per car per frame\n", ai / kCars / 1000);
    std::printf("  physics alone          %7.2f us per car per frame\n", bare / kCars / 1000);
    std::printf("  the engine's own share %7.2f us per car per frame\n",
                (ai - bare) / kCars / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    return rimbench::runWithSummary(argc, argv, printSummary);
}
