/*
 * Runs one crowded scene twice in the same process and requires identical results to the last bit.
 * Scenario builds the scene in a world of its own, drives it with inputs that depend only on the
 * tick number, and returns an Outcome made of plain values, which outlives that world. Body states
 * and contact moments are compared separately.
 */
#include <cstring>

#include "tests/physics/physics_fixture.h"

namespace rim::testing {
namespace {

// A busy little scene: a driven, steering car, a falling stack, bouncing balls, a
// trigger and an explosion. Gives every body's pose after `count` physics ticks,
// and the contact moments seen.
struct Outcome {
    std::vector<float> poses;
    std::vector<std::string> moments;
};

class Scenario : public PhysicsScene {
public:
    Outcome run(int count) {
        floor(100);
        CarRig car = carRig({0, 1, -10});
        // The 1.01 spacing leaves gaps of 0.01 between unit crates, and the x offsets cycle
        // through 0, 0.1 and 0.2, so the stack has to settle unevenly.
        for (int i = 0; i < 10; ++i)
            boxBody("Crate" + std::to_string(i), {0.1f * (i % 3), 0.5f + 1.01f * i, 5}, {1, 1, 1});
        for (int i = 0; i < 10; ++i)
            sphereBody("Ball" + std::to_string(i), {-4.0f + i, 3.0f + 0.3f * i, 8}, 0.4f, 2);
        SceneObject& gate = box("Gate", {0, 1, 0}, {6, 2, 1});
        gate.getComponent<Collider>()->isTrigger = true;
        ContactProbe& probe = *gate.addComponent<ContactProbe>();
        ContactProbe& carProbe = *car.root->addComponent<ContactProbe>();
        for (int t = 0; t < count; ++t) {
            for (int i = 0; i < 4; ++i) car.wheels[i]->motorTorque = 250;
            car.wheels[0]->steerAngle = car.wheels[1]->steerAngle = 8.0f * std::sin(t * 0.05f);
            if (t == 120)
                for (Rigidbody* rb : w.runtime().findObjectsOfType<Rigidbody>())
                    rb->addExplosionForce(4000, {0, 0, 5}, 10, 1, ForceMode::Force);
            ticks(1);
        }
        Outcome r;
        // Ten floats per body, velocity included, are appended without a name, so the comparison
        // also depends on both runs listing the bodies in the same order.
        for (Rigidbody* rb : w.runtime().findObjectsOfType<Rigidbody>()) {
            Vec3 p = rb->position();
            Quat q = rb->rotation();
            Vec3 v = rb->velocity();
            for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z}) r.poses.push_back(f);
        }
        for (ContactProbe* pr : {&probe, &carProbe})
            for (const auto& e : pr->events)
                r.moments.push_back(e.moment + ":" + e.other + "@" + std::to_string(e.tick));
        return r;
    }
};

TEST(Determinism, SameSceneAndInputsGiveBitIdenticalResults) {
    Outcome first = Scenario().run(300);
    Outcome second = Scenario().run(300);
    ASSERT_EQ(first.poses.size(), second.poses.size());
    ASSERT_FALSE(first.poses.empty());
    // Compares bytes, not values: 0.0 and -0.0 would count as different. The size check above
    // keeps memcmp within both buffers.
    EXPECT_EQ(
        std::memcmp(first.poses.data(), second.poses.data(), first.poses.size() * sizeof(float)),
        0);
    EXPECT_EQ(first.moments, second.moments);
    EXPECT_FALSE(first.moments.empty());
}

}  // namespace
}  // namespace rim::testing
