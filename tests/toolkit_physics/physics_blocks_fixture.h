#pragma once

// A test world with both physics engines, one physics step per frame, and builders of
// the bodies and ActionList probes the physics blocks are tried on.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/testing/test_world.h"

namespace quorvel::testing {

// For failure messages.
inline std::string str(rim::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

// An ActionList target that records the game time of each call.
class Hits : public rim::Component {
    RIM_OBJECT(Hits)
public:
    std::vector<double> times;
    std::function<void()> onHit;

    int count() const { return static_cast<int>(times.size()); }
    void Hit();
};

class PhysicsBlocks : public ::testing::Test {
protected:
    static constexpr float kTick = 0.02f;  // the fixed step: one physics step per frame

    rim::testing::TestWorld w;
    rim::PhysicsWorld& physics = rim::installPhysics(w.runtime());
    rim::Physics2DWorld& physics2d = rim::installPhysics2D(w.runtime());

    void ticks(int n) { w.step(n, kTick); }

    // A component set up before its object wakes, as a scene file does.
    template <class T, class F>
    T& makeWith(std::string name, F&& setup, rim::Vec3 position = {}) {
        rim::SceneObject& o = w.create(std::move(name), position);
        o.setActive(false);
        T& c = w.add<T>(o);
        setup(c);
        o.setActive(true);
        return c;
    }
    template <class T, class F>
    T& addWith(rim::SceneObject& o, F&& setup) {
        bool wasActive = o.activeSelf();
        o.setActive(false);
        T& c = w.add<T>(o);
        setup(c);
        o.setActive(wasActive);
        return c;
    }

    Hits& hits(std::string name = "hits") { return w.make<Hits>(std::move(name)); }
    static void bind(rim::ActionList& list, Hits& h) { list.add(&h, "Hit"); }

    // A unit box body without gravity or drag.
    rim::Rigidbody& body(const std::string& name, rim::Vec3 position, float mass = 1,
                         int layer = 0);
    rim::SceneObject& staticBox(const std::string& name, rim::Vec3 position, rim::Vec3 size,
                                bool trigger = false, int layer = 0);
    // A unit 2D box body without gravity.
    rim::Rigidbody2D& body2D(const std::string& name, rim::Vec2 position, float mass = 1,
                             int layer = 0);
    rim::SceneObject& staticBox2D(const std::string& name, rim::Vec2 position, rim::Vec2 size,
                                  bool trigger = false, int layer = 0);
};

}  // namespace quorvel::testing
