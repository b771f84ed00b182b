/*
 * Supplies the shared helpers of the 2D physics tests: a component that records contact reports as
 * text, and builders for boxes and circles.
 */
#include "world2d.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"

namespace rim::testing {

RIM_REGISTER(ContactLog2D, Component, "Test.ContactLog2D") {}

// Counts entries that start with the prefix: "TriggerExit" matches every exit, "TriggerExit A"
// just those whose other party's name begins with A.
int ContactLog2D::count(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(moments.begin(), moments.end(),
                      [&](const std::string& m) { return m.rfind(prefix, 0) == 0; }));
}

void ContactLog2D::onCollisionEnter2D(const Collision2D& c) {
    // Keeps the first collision alone, so later ones cannot overwrite the details a test inspects.
    if (!sawCollision) firstCollision = c;
    sawCollision = true;
    note("CollisionEnter", *c.collider);
}

void ContactLog2D::note(const std::string& moment, Collider2D& other) {
    moments.push_back(moment + " " + other.sceneObject().name());
}

SceneObject& World2D::box(const std::string& name, Vec2 pos, Vec2 size, bool dynamic) {
    SceneObject& o = w.create(name, Vec3(pos, 0));
    // Without a body the shape is static, which is how the tests make grounds and walls.
    if (dynamic) o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>()->size = size;
    return o;
}

SceneObject& World2D::circle(const std::string& name, Vec2 pos, float radius, bool dynamic) {
    SceneObject& o = w.create(name, Vec3(pos, 0));
    if (dynamic) o.addComponent<Rigidbody2D>();
    o.addComponent<CircleCollider2D>()->radius = radius;
    return o;
}

}  // namespace rim::testing
