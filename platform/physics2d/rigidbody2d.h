#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/physics2d/physics2d_types.h"

class b2Body;

namespace rim {

class Physics2DWorld;

// A body of the 2D simulation, which lives in the x-y plane. Dynamic bodies move by
// gravity, forces and contacts and write their pose back to the transform; kinematic and
// static bodies follow their transform. The colliders on this object and its children
// form its shape. Settings written to the public fields take effect at the next physics
// step.
class Rigidbody2D : public Component {
    RIM_OBJECT(Rigidbody2D)
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool kinematic);
    bool freezeRotation() const {
        return hasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation);
    }
    void setFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The body's pose in the plane: position and counter-clockwise angle in degrees.
    Vec2 position() const;
    float rotation() const;
    Vec2 worldCenterOfMass() const;

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force in the body's own axes.
    void addRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to the pose over the next physics step, pushing what is in the way.
    void movePosition(Vec2 target);
    void moveRotation(float degrees);

    bool isSleeping() const;
    void wakeUp();
    void sleep();
    // True while the body takes part in a simulation.
    bool isSimulated() const { return body_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics2DWorld;

    Physics2DWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    // Kept while the body is not simulated, and handed over when it is.
    Vec2 velocity_;
    float angularVelocity_ = 0;

    // What the simulation was last told, to notice changed fields.
    RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
    float appliedMass_ = 0;
    float appliedLinearDrag_ = 0;
    float appliedAngularDrag_ = 0;
    float appliedGravityScale_ = 0;
    bool appliedFixedRotation_ = false;
    uint64_t seenVersion_ = 0;
    Vec2 writtenPosition_;
    float writtenAngle_ = 0;

    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0;
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;
    Vec2 preStepVelocity_;
    Vec2 frozenPosition_;
};

}  // namespace rim
