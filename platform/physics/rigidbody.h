#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"

class btRigidBody;

namespace rim {

class PhysicsWorld;

namespace detail {
struct Actor;
}

// Bookkeeping the physics world keeps on each body while it is registered.
struct BodySlot {
    PhysicsWorld* world = nullptr;
    std::unique_ptr<detail::Actor> actor;
    uint64_t seenVersion = 0;  // transform version the Bullet side matches
    // Settings as last given to Bullet.
    float mass = 0;
    float drag = -1;
    float angularDrag = -1;
    float dampingStep = 0;  // the step the drag was converted for
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    bool automaticCenterOfMass = true;
    Vec3 centerOfMass;
    Vec3 comOffset;  // centre of mass in use, body-local
    // A kinematic move waiting for the next step.
    bool hasTarget = false;
    Vec3 targetPosition;
    Quat targetRotation;
    // Pose before the step, for the axes the constraints hold.
    Vec3 heldPosition;
    Quat heldRotation;
    // Velocity as the last step began: the speed of impact for contacts it found.
    Vec3 stepVelocity;
    // Velocities kept while the body is outside a world.
    Vec3 velocity;
    Vec3 angularVelocity;
};

// Puts its scene object under the control of the physics engine. The designer settings
// below may be changed at any time; the world applies them before the next step and
// before any call on the body.
class Rigidbody : public Component {
    RIM_OBJECT(Rigidbody)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;  // linear: velocity *= 1 / (1 + drag * step) each step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Off: `centerOfMass` (body-local, unscaled) is used instead of the colliders' centre.
    bool automaticCenterOfMass = true;
    Vec3 centerOfMass;

    void setCenterOfMass(Vec3 localPoint);  // also switches the automatic centre off
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(Vec3 w);
    float speed() const { return velocity().length(); }
    Vec3 getPointVelocity(Vec3 worldPoint) const;

    // The body's pose (its object's pose). Setting it teleports the body at once.
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    // Physics moves: a kinematic body travels there during the next step, pushing what is
    // in the way; a dynamic body is teleported at once.
    void movePosition(Vec3 p);
    void moveRotation(Quat q);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, full strength at the explosion and falling off linearly
    // to nothing at `radius` (measured to the body's nearest point; radius 0: no fall-off).
    // The upward modifier moves the explosion down by that much for the push's direction.
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;

    BodySlot& physicsSlot() { return slot_; }
    const BodySlot& physicsSlot() const { return slot_; }
    bool isRegistered() const { return slot_.world != nullptr; }

private:
    // The Bullet side, brought up to date with the settings; null outside a world.
    btRigidBody* bullet() const;

    BodySlot slot_;
};

}  // namespace rim
