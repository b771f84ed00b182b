/*
 * Ties a collider's life to the physics world and answers questions about its body and surface.
 * Enabling registers it if the runtime has a world; disabling or destroying removes it through
 * slot_.world, which is null while unregistered.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics_actor.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace rim {

RIM_REGISTER(Collider, Component, "Collider") {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("material", &Collider::material);
}

Collider::Collider() = default;

Collider::~Collider() {
    if (slot_.world) slot_.world->removeCollider(*this);
}

void Collider::onEnable() {
    if (PhysicsWorld* world = runtime().service<PhysicsWorld>()) world->addCollider(*this);
}

void Collider::onDisable() {
    if (slot_.world) slot_.world->removeCollider(*this);
}

// A registered collider takes the body of its actor, null if that has none. Otherwise the nearest
// active body up the hierarchy counts, starting at the object itself; disabled ones are passed
// over.
Rigidbody* Collider::attachedRigidbody() const {
    if (slot_.actor) return slot_.actor->body;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Rigidbody* rb = t->sceneObject().getComponent<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

Vec3 Collider::closestPoint(Vec3 position) const {
    const Transform& t = transform();
    Vec3 scale = absScale(t.lossyScale());
    Vec3 centre = t.transformPoint(shapeCenter());
    Quat rotation = t.rotation();
    // Undoes only position and rotation; the scale goes to closestPointLocal(), so distances stay
    // in world units.
    Vec3 local = Quat::inverse(rotation) * (position - centre);
    return centre + rotation * closestPointLocal(local, scale);
}

Vec3 absScale(Vec3 s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

float maxComponent(Vec3 v) {
    return std::max(v.x, std::max(v.y, v.z));
}

}  // namespace rim
