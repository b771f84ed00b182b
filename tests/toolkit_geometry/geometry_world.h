#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/testing/test_world.h"

namespace quorvel::testing {

// A test world with physics, frames one physics step long, and static boxes.
struct GeometryWorld {
    rim::testing::TestWorld w;
    rim::PhysicsWorld& physics = rim::installPhysics(w.runtime());

    static constexpr float kTick = 0.02f;
    void ticks(int n) { w.step(n, kTick); }

    rim::SceneObject& box(const std::string& name, rim::Vec3 position, rim::Vec3 size, int layer,
                          float yaw = 0) {
        rim::SceneObject& o = w.create(name, position);
        o.setLayer(layer);
        o.transform().setRotation(rim::Quat::euler(0, yaw, 0));
        o.addComponent<rim::BoxCollider>()->size = size;
        return o;
    }
    // A component set up before its object wakes, as a scene file does.
    template <class T, class F>
    T& block(const std::string& name, rim::Vec3 position, float yaw, F&& setup) {
        rim::SceneObject& o = w.create(name, position);
        o.transform().setRotation(rim::Quat::euler(0, yaw, 0));
        o.setActive(false);
        T& c = *o.addComponent<T>();
        setup(c);
        o.setActive(true);
        return c;
    }
};

// The yaw of a direction in degrees: 0 along +z, 90 along +x.
inline float yawOf(rim::Vec3 d) {
    return std::atan2(d.x, d.z) / rim::mathf::kDeg2Rad;
}

}  // namespace quorvel::testing
