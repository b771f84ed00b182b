/*
 * Builds a small physics world for testing the AI car. A test lays a floor and boxes, makes a car
 * and perhaps a path, then advances everything with ticks of 0.02 s. The car is assembled while
 * inactive, with its body, hull, wheels and sensors wired into the engine's fields, and is
 * switched on only after the caller's own settings are in place. Boxes on the obstacle layer are
 * what its sensors are set to detect, while the floor and the car's own parts sit on other layers.
 */
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/testing/test_world.h"
#include "toolkit/ai/ai_car_engine.h"

namespace quorvel::testing {

// Layer numbers, not masks; a mask needs a shift, as in 1 << 12 = 4096 for obstacles.
constexpr int kCarLayer = 8, kObstacles = 12;

// A 1200 kg car on four wheel colliders with wheel models and the five forward sensors,
// driven by a G_Add_AiCar_Engine, on a physics world stepped one tick per frame.
struct AiWorld {
    // Must stay above physics, whose initializer uses this world's runtime; members are
    // initialized in order of declaration.
    rim::testing::TestWorld w;
    rim::PhysicsWorld& physics = rim::installPhysics(w.runtime());
    static constexpr float kTick = 0.02f;

    void ticks(int n) { w.step(n, kTick); }

    rim::SceneObject& box(const std::string& name, rim::Vec3 at, rim::Vec3 size, int layer,
                          float yaw = 0) {
        rim::SceneObject& o = w.create(name, at);
        o.setLayer(layer);
        o.transform().setRotation(rim::Quat::euler(0, yaw, 0));
        o.addComponent<rim::BoxCollider>()->size = size;
        return o;
    }
    // The slab is 1 thick and centred at y -0.5, so its top lies at y 0. half is the reach from
    // the centre to an edge.
    rim::SceneObject& floor(float half = 100) {
        return box("Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}, 0);
    }

    // The car at `at` facing yaw; its engine is set up by `setup` before it wakes.
    template <class F>
    G_Add_AiCar_Engine& car(rim::Vec3 at, float yaw, F&& setup) {
        rim::SceneObject& root = w.create("AiCar", at);
        root.transform().setRotation(rim::Quat::euler(0, yaw, 0));
        root.setLayer(kCarLayer);
        // Switched off before any component is added, so none of them wakes with its references
        // still unset.
        root.setActive(false);
        auto* body = root.addComponent<rim::Rigidbody>();
        body->mass = 1200;
        auto* hull = root.addComponent<rim::BoxCollider>();
        hull->size = {1.8f, 0.6f, 4.0f};
        hull->center = {0, 0.2f, 0};
        auto* e = root.addComponent<G_Add_AiCar_Engine>();
        e->target = &root;
        const rim::Vec3 corners[4] = {
            {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, -1.3f}, {-0.8f, -0.2f, -1.3f}};
        // cols, models and corners share one index order: front right, front left, back right,
        // back left. Changing one alone would wire wheels to the wrong corners.
        rim::Ref<rim::WheelCollider>* cols[4] = {&e->wheelCol_Front_Right, &e->wheelCol_Front_Left,
                                                 &e->wheelCol_Back_Right, &e->wheelCol_Back_Left};
        rim::Ref<rim::Transform>* models[4] = {&e->wheel_Front_Right, &e->wheel_Front_Left,
                                               &e->wheel_Back_Right, &e->wheel_Back_Left};
        for (int i = 0; i < 4; ++i) {
            rim::SceneObject& wc = w.create("WheelCollider", corners[i], &root);
            wc.setLayer(kCarLayer);
            auto* col = wc.addComponent<rim::WheelCollider>();
            col->radius = 0.4f;
            *cols[i] = col;
            *models[i] = &w.create("WheelModel", corners[i], &root).transform();
        }
        struct Sensor {
            rim::Ref<rim::Transform>* field;
            rim::Vec3 at;
            float yaw;
        };
        // The sensors sit just ahead of the hull, whose front face is at z 2.0. The angled pair
        // turns 30 degrees outward, positive yaw being to the right.
        for (const Sensor& s : {Sensor{&e->sensor_Front_Center, {0, 0.3f, 2.1f}, 0},
                                Sensor{&e->sensor_Front_Right, {0.8f, 0.3f, 2.1f}, 0},
                                Sensor{&e->sensor_Front_Left, {-0.8f, 0.3f, 2.1f}, 0},
                                Sensor{&e->sensor_Front_Angle_Right, {0.8f, 0.3f, 2.1f}, 30},
                                Sensor{&e->sensor_Front_Angle_Left, {-0.8f, 0.3f, 2.1f}, -30}}) {
            rim::SceneObject& o = w.create("Sensor", s.at, &root);
            o.transform().setLocalRotation(rim::Quat::euler(0, s.yaw, 0));
            *s.field = &o.transform();
        }
        // These defaults come before setup, so a test can override them.
        e->maxSteerAngle = 30;
        e->sensorLength = 5;
        // Only the obstacle layer is in the mask, which leaves out the car's own colliders on
        // layer 8.
        e->sensorDetectableLayers = 1 << kObstacles;
        setup(*e);
        root.setActive(true);
        return *e;
    }
    // At the default height of 0.6 the wheel centres, 0.2 lower, are at 0.4: one wheel radius
    // above the top of floor().
    G_Add_AiCar_Engine& car(rim::Vec3 at = {0, 0.6f, 0}, float yaw = 0) {
        return car(at, yaw, [](G_Add_AiCar_Engine&) {});
    }

    // A path object with waypoints at the given points, as its children.
    rim::Transform& path(std::initializer_list<rim::Vec3> points) {
        // The children are created in list order and named Node0, Node1 and so on, so the order of
        // the points is the order of the waypoints.
        rim::SceneObject& p = w.create("Path");
        int i = 0;
        for (rim::Vec3 at : points) w.create("Node" + std::to_string(i++), at, &p);
        return p.transform();
    }
};

}  // namespace quorvel::testing
