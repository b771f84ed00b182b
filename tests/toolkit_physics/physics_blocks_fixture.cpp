/*
 * Creates the objects that the physics tests push, drop and touch. Every builder makes a named
 * object in the fixture's world, sets its layer and gives it a collider; the body builders then
 * add a rigidbody with gravity off, so a test starts from rest and sees the motion it causes
 * itself. The Hits component sits at the receiving end, called by name through an ActionList.
 */
#include "tests/toolkit_physics/physics_blocks_fixture.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel::testing {

RIM_REGISTER(Hits, rim::Component, "Tests.ToolkitPhysics.Hits") {
    t.op("Hit", &Hits::Hit);
}

void Hits::Hit() {
    // Stored before the callback runs, so count() read inside onHit already includes this call.
    times.push_back(runtime().time().timeAsDouble());
    if (onHit) onHit();
}

rim::Rigidbody& PhysicsBlocks::body(const std::string& name, rim::Vec3 position, float mass,
                                    int layer) {
    rim::SceneObject& o = w.create(name, position);
    o.setLayer(layer);
    o.addComponent<rim::BoxCollider>();
    rim::Rigidbody& rb = *o.addComponent<rim::Rigidbody>();
    rb.mass = mass;
    rb.useGravity = false;
    // Angular drag would slow a spin step by step; a test that sets 1 still expects 1 a tick
    // later.
    rb.angularDrag = 0;
    return rb;
}

rim::SceneObject& PhysicsBlocks::staticBox(const std::string& name, rim::Vec3 position,
                                           rim::Vec3 size, bool trigger, int layer) {
    rim::SceneObject& o = w.create(name, position);
    o.setLayer(layer);
    auto* box = o.addComponent<rim::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

rim::Rigidbody2D& PhysicsBlocks::body2D(const std::string& name, rim::Vec2 position, float mass,
                                        int layer) {
    rim::SceneObject& o = w.create(name, {position.x, position.y, 0});
    o.setLayer(layer);
    o.addComponent<rim::BoxCollider2D>()->size = {1, 1};
    rim::Rigidbody2D& rb = *o.addComponent<rim::Rigidbody2D>();
    rb.mass = mass;
    rb.gravityScale = 0;
    return rb;
}

rim::SceneObject& PhysicsBlocks::staticBox2D(const std::string& name, rim::Vec2 position,
                                             rim::Vec2 size, bool trigger, int layer) {
    rim::SceneObject& o = w.create(name, {position.x, position.y, 0});
    o.setLayer(layer);
    auto* box = o.addComponent<rim::BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

}  // namespace quorvel::testing
