/*
 * Connects a scene object's physics settings, pose and velocity to a Bullet rigid body. Enabling
 * adds the component to the physics world; disabling or destroying it takes it out. Calls on the
 * body first fetch it through bullet(), which has the world refresh it; a null result means there
 * is no body, and the call falls back on the transform, on velocities kept in slot_, or on doing
 * nothing. Bullet places a body by its centre of mass and callers by the object's origin, so poses
 * are shifted by slot_.comOffset in both directions.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_actor.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace rim {

// The single axes are separate bits and the groups are their sums: FreezePosition is 2 + 4 + 8 =
// 14, FreezeRotation is 16 + 32 + 64 = 112. masked() relies on X, Y and Z being consecutive bits.
RIM_ENUM_NAMES(RigidbodyConstraints, "RigidbodyConstraints",
               ({{"None", 0},
                 {"FreezePositionX", 2},
                 {"FreezePositionY", 4},
                 {"FreezePositionZ", 8},
                 {"FreezeRotationX", 16},
                 {"FreezeRotationY", 32},
                 {"FreezeRotationZ", 64},
                 {"FreezePosition", 14},
                 {"FreezeRotation", 112},
                 {"FreezeAll", 126}}));
RIM_ENUM_NAMES(CollisionDetectionMode, "CollisionDetectionMode",
               ({{"Discrete", 0}, {"Continuous", 1}}));
RIM_ENUM_NAMES(ForceMode, "ForceMode",
               ({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}}));

RIM_REGISTER(Rigidbody, Component, "Rigidbody") {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("constraints", &Rigidbody::constraints);
    t.field("collisionDetectionMode", &Rigidbody::collisionDetectionMode);
    t.field("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass);
    t.field("centerOfMass", &Rigidbody::centerOfMass);
}

namespace {

// Zeroes the components of v whose axis is frozen. firstAxis is the X flag of the group, shifted
// left once per axis: from FreezePositionX (2) the loop tests 2, 4 and 8, from FreezeRotationX
// (16) it tests 16, 32 and 64.
Vec3 masked(Vec3 v, RigidbodyConstraints c, RigidbodyConstraints firstAxis) {
    for (int axis = 0; axis < 3; ++axis)
        if (hasConstraint(c,
                          static_cast<RigidbodyConstraints>(static_cast<int>(firstAxis) << axis)))
            v[axis] = 0;
    return v;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (slot_.world) slot_.world->removeBody(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = runtime().service<PhysicsWorld>()) world->addBody(*this);
}

void Rigidbody::onDisable() {
    if (slot_.world) slot_.world->removeBody(*this);
}

// The refresh comes before the pointer is read, so settings changed since the last call are
// already in slot_ and in the body. That is why the methods below test slot_.isKinematic after
// calling this, not the public isKinematic. The const_cast lets plain getters trigger the refresh
// too.
btRigidBody* Rigidbody::bullet() const {
    if (!slot_.world || !slot_.actor) return nullptr;
    slot_.world->refreshBody(const_cast<Rigidbody&>(*this));
    return slot_.actor->rigid();
}

// Only the settings change here; the body takes them over at the next refresh.
void Rigidbody::setCenterOfMass(Vec3 localPoint) {
    centerOfMass = localPoint;
    automaticCenterOfMass = false;
}

void Rigidbody::resetCenterOfMass() {
    automaticCenterOfMass = true;
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = bullet()) return fromBt(b->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass;
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = bullet()) return fromBt(b->getLinearVelocity());
    return slot_.velocity;
}

void Rigidbody::setVelocity(Vec3 v) {
    // Masked before the branch, so a velocity stored without a body obeys the constraints as well.
    v = masked(v, constraints, RigidbodyConstraints::FreezePositionX);
    btRigidBody* b = bullet();
    if (!b) {
        slot_.velocity = v;
        return;
    }
    if (slot_.isKinematic) return;  // a kinematic body moves only where it is told
    b->setLinearVelocity(toBt(v));
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect.
    b->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = bullet()) return fromBt(b->getAngularVelocity());
    return slot_.angularVelocity;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    w = masked(w, constraints, RigidbodyConstraints::FreezeRotationX);
    btRigidBody* b = bullet();
    if (!b) {
        slot_.angularVelocity = w;
        return;
    }
    if (slot_.isKinematic) return;
    b->setAngularVelocity(toBt(w));
    b->activate(true);
}

Vec3 Rigidbody::getPointVelocity(Vec3 worldPoint) const {
    btRigidBody* b = bullet();
    if (!b) return slot_.velocity;
    return fromBt(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
}

Vec3 Rigidbody::position() const {
    btRigidBody* b = bullet();
    if (!b) return transform().position();
    const btTransform& pose = b->getWorldTransform();
    // Undoes the shift made in teleport(). With comOffset (0, 0.5, 0), no rotation and Bullet's
    // origin at height 2, the object sits at height 1.5.
    return fromBt(pose.getOrigin()) - fromBt(pose.getRotation()) * slot_.comOffset;
}

Quat Rigidbody::rotation() const {
    btRigidBody* b = bullet();
    if (!b) return transform().rotation();
    return fromBt(b->getWorldTransform().getRotation()).normalized();
}

namespace {
// Puts the body (and its transform) at a pose at once.
void teleport(Rigidbody& rb, btRigidBody* b, Vec3 p, Quat q) {
    BodySlot& s = rb.physicsSlot();
    q = q.normalized();
    // The offset is body-local, so it has to be turned by the new rotation before it is added.
    btTransform pose = toBt(p + q * s.comOffset, q);
    b->setWorldTransform(pose);
    // Bullet keeps a second pose for interpolation; left at the old place, it would make the jump
    // look like motion.
    b->setInterpolationWorldTransform(pose);
    // A teleport overrides a kinematic move that is still waiting.
    s.hasTarget = false;
    rb.transform().setPositionAndRotation(p, q);
    // Read after the transform has been written, so this write counts as already matched by the
    // Bullet side and not as an outside change.
    s.seenVersion = rb.transform().version();
    if (!s.isKinematic) b->activate(true);
}
}  // namespace

void Rigidbody::setPosition(Vec3 p) {
    btRigidBody* b = bullet();
    if (!b) {
        transform().setPosition(p);
        return;
    }
    teleport(*this, b, p, rotation());
}

void Rigidbody::setRotation(Quat q) {
    btRigidBody* b = bullet();
    if (!b) {
        transform().setRotation(q);
        return;
    }
    // position() is evaluated with the old rotation and then kept, so the body turns about the
    // object's origin, not about its centre of mass.
    teleport(*this, b, position(), q);
}

void Rigidbody::movePosition(Vec3 p) {
    btRigidBody* b = bullet();
    if (!b || !slot_.isKinematic) {
        setPosition(p);
        return;
    }
    // The first move since the last target fills in the other half of the pose from the present
    // one. A movePosition followed by a moveRotation therefore keeps both.
    if (!slot_.hasTarget) slot_.targetRotation = rotation();
    slot_.hasTarget = true;
    slot_.targetPosition = p;
}

void Rigidbody::moveRotation(Quat q) {
    btRigidBody* b = bullet();
    if (!b || !slot_.isKinematic) {
        setRotation(q);
        return;
    }
    if (!slot_.hasTarget) slot_.targetPosition = position();
    slot_.hasTarget = true;
    slot_.targetRotation = q.normalized();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    btRigidBody* b = bullet();
    if (!b || slot_.isKinematic) return;
    b->activate(true);
    btVector3 f = toBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides the force by the mass, so multiplying by it first leaves a pure
            // acceleration. The lower bound keeps a zero or negative mass from cancelling or
            // reversing the push.
            b->applyCentralForce(f * std::max(mass, 1e-7f));
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Changes the velocity directly, bypassing the mass. Bullet's own force and impulse
            // calls apply the per-axis linear factor, so a direct write has to do it here.
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    btRigidBody* b = bullet();
    if (!b || slot_.isKinematic) return;
    b->activate(true);
    btVector3 f = toBt(force);
    // Bullet expects the lever arm from the centre of mass in world axes, not a world point. A
    // force F along x applied 1 above the centre gives a torque of -F about z.
    btVector3 at = toBt(worldPoint) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, at);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * std::max(mass, 1e-7f), at);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, at);
            break;
        case ForceMode::VelocityChange:
            // An impulse of f times the mass changes the centre's velocity by f, and the lever arm
            // adds the matching spin.
            b->applyImpulse(f * std::max(mass, 1e-7f), at);
            break;
    }
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* b = bullet();
    if (!b || slot_.isKinematic) return;
    b->activate(true);
    btVector3 t = toBt(torque);
    // Acceleration is applied to the spin at once for one whole step: a torque of 10 with a step
    // of 0.02 adds 0.2 rad/s. Force is instead accumulated by Bullet and goes through the inertia,
    // as Impulse does.
    float step = slot_.world->impl().stepSize;
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:  // mass-independent: the spin changes by t * step
            b->setAngularVelocity(b->getAngularVelocity() + t * step * b->getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* b = bullet();
    if (!b || slot_.isKinematic) return;
    Vec3 centre = fromBt(b->getCenterOfMassPosition());
    // Fall-off by the distance to the body's nearest point; the push acts on its centre.
    float distance = Vec3::distance(centre, position);
    // A large body is reached when its surface is in range, even if its centre is not. The
    // centre's distance remains the upper bound, and the only value when there are no colliders.
    for (Collider* c : slot_.actor->children)
        distance = std::min(distance, Vec3::distance(c->closestPoint(position), position));
    if (radius > 0.0f && distance > radius) return;
    // With radius 10 and distance 4 the body gets 0.6 of the force. A radius of zero or less skips
    // both the range test and this division.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Only the direction uses the lowered source; the distance above was taken from the real
    // position.
    Vec3 source = position - Vec3{0, upwardsModifier, 0};
    Vec3 direction = (centre - source).normalized();
    // An explosion exactly at the centre has no direction of its own, so it pushes upwards.
    if (direction.sqrLength() == 0.0f) direction = Vec3::up();
    addForce(direction * (force * falloff), mode);
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = bullet();
    return b && !slot_.isKinematic && !b->isActive();
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = bullet()) b->activate(true);
}

void Rigidbody::sleep() {
    btRigidBody* b = bullet();
    if (!b || slot_.isKinematic) return;
    // Clearing both velocities first keeps the body from resuming its old motion when something
    // wakes it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

}  // namespace rim
