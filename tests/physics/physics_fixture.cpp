/*
 * Implements the recorder and the scene builders that the physics tests share. Each contact
 * callback of ContactProbe goes through one of the two add() overloads into a single list in order
 * of arrival, which count() and first() search by moment name. The builders stack on each other:
 * the body builders start from box() or sphere() and add a Rigidbody, and floor() is a box().
 */
#include "tests/physics/physics_fixture.h"

#include "platform/core/reflect/type_builder.h"

namespace rim::testing {

RIM_REGISTER(ContactProbe, Component, "Tests.ContactProbe") {}

int ContactProbe::count(const std::string& moment) const {
    int n = 0;
    for (const Event& e : events) n += e.moment == moment;
    return n;
}

// Returns a pointer into `events`, or null if the moment never came. A later tick that records
// another event may reallocate the vector and leave the pointer dangling.
const ContactProbe::Event* ContactProbe::first(const std::string& moment) const {
    for (const Event& e : events)
        if (e.moment == moment) return &e;
    return nullptr;
}

void ContactProbe::add(const std::string& moment, Collider& other) {
    // Triggers carry no contact data, so the count stays 0 and both vectors are left empty.
    events.push_back({moment, other.sceneObject().name(), time().fixedStepCount(), 0, {}, {}});
}

void ContactProbe::add(const std::string& moment, const Collision& c) {
    Event e{moment,   c.collider->sceneObject().name(), time().fixedStepCount(), c.contactCount, {},
            c.impulse};
    // Only the first contact's normal is kept, and the check avoids reading contacts[0] when a
    // collision arrives without any.
    if (c.contactCount > 0) e.normal = c.contacts[0].normal;
    events.push_back(e);
}

// `w` is declared before `physics` in the class, so the runtime exists by the time the physics
// world is installed into it.
PhysicsScene::PhysicsScene() : physics(installPhysics(w.runtime())) {}

SceneObject& PhysicsScene::box(const std::string& name, Vec3 position, Vec3 size, int layer) {
    SceneObject& o = w.create(name, position);
    o.setLayer(layer);
    o.addComponent<BoxCollider>()->size = size;
    return o;
}

SceneObject& PhysicsScene::sphere(const std::string& name, Vec3 position, float radius, int layer) {
    SceneObject& o = w.create(name, position);
    o.setLayer(layer);
    o.addComponent<SphereCollider>()->radius = radius;
    return o;
}

Rigidbody& PhysicsScene::boxBody(const std::string& name, Vec3 position, Vec3 size, float mass) {
    SceneObject& o = box(name, position, size);
    Rigidbody& rb = *o.addComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
}

Rigidbody& PhysicsScene::sphereBody(const std::string& name, Vec3 position, float radius,
                                    float mass) {
    SceneObject& o = sphere(name, position, radius);
    Rigidbody& rb = *o.addComponent<Rigidbody>();
    rb.mass = mass;
    return rb;
}

SceneObject& PhysicsScene::floor(float halfSize) {
    // One unit thick and centred at -0.5, which puts the top at y = 0.
    return box("Floor", {0, -0.5f, 0}, {2 * halfSize, 1, 2 * halfSize});
}

CarRig PhysicsScene::carRig(Vec3 position) {
    CarRig car;
    car.root = &w.create("Car", position);
    car.body = car.root->addComponent<Rigidbody>();
    car.body->mass = 1200;
    BoxCollider& hull = *car.root->addComponent<BoxCollider>();
    hull.size = {1.8f, 0.6f, 4.0f};
    hull.center = {0, 0.2f, 0};
    // Positions relative to the root, in the same order as the names below; callers steer wheels 0
    // and 1 as the front pair.
    const Vec3 corners[4] = {
        {-0.8f, -0.2f, 1.3f}, {0.8f, -0.2f, 1.3f}, {-0.8f, -0.2f, -1.3f}, {0.8f, -0.2f, -1.3f}};
    const char* names[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = w.create(names[i], corners[i], car.root);
        car.wheels[i] = o.addComponent<WheelCollider>();
        car.wheels[i]->radius = CarRig::kRadius;
    }
    return car;
}

}  // namespace rim::testing
