#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/testing/test_world.h"

namespace rim::testing {

// Records every contact moment its object receives.
class ContactProbe : public Component {
    RIM_OBJECT(ContactProbe)
public:
    struct Event {
        std::string moment;
        std::string other;  // the other collider's object
        int64_t tick = 0;
        int contactCount = 0;
        Vec3 normal;
        Vec3 impulse;
    };
    std::vector<Event> events;

    int count(const std::string& moment) const;
    const Event* first(const std::string& moment) const;

    void onTriggerEnter(Collider& other) override { add("TriggerEnter", other); }
    void onTriggerStay(Collider& other) override { add("TriggerStay", other); }
    void onTriggerExit(Collider& other) override { add("TriggerExit", other); }
    void onCollisionEnter(const Collision& c) override { add("CollisionEnter", c); }
    void onCollisionStay(const Collision& c) override { add("CollisionStay", c); }
    void onCollisionExit(const Collision& c) override { add("CollisionExit", c); }

private:
    void add(const std::string& moment, Collider& other);
    void add(const std::string& moment, const Collision& c);
};

// A car body on four wheel colliders: front left, front right, rear left, rear right.
struct CarRig {
    SceneObject* root = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};
    static constexpr float kRadius = 0.4f;
};

// A runtime with one scene and the physics world installed, and builders of small
// scenes. Frames are one physics step long, so each tick is one frame.
class PhysicsScene {
public:
    PhysicsScene();

    static constexpr float kTick = 0.02f;
    void ticks(int n) { w.step(n, kTick); }

    SceneObject& box(const std::string& name, Vec3 position, Vec3 size, int layer = 0);
    SceneObject& sphere(const std::string& name, Vec3 position, float radius, int layer = 0);
    // A dynamic box or sphere body.
    Rigidbody& boxBody(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1},
                       float mass = 1);
    Rigidbody& sphereBody(const std::string& name, Vec3 position, float radius = 0.5f,
                          float mass = 1);
    // A large flat floor whose top is at y = 0.
    SceneObject& floor(float halfSize = 50);
    // A 1200 kg car standing at `position`, facing +z.
    CarRig carRig(Vec3 position);

    TestWorld w;
    PhysicsWorld& physics;
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace rim::testing
