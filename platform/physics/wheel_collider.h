#pragma once

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace rim {

// The suspension spring: stiffness (N/m), damper (N·s/m) and the rest point along the
// travel (0 fully compressed, 1 fully extended).
struct JointSpring {
    RIM_STRUCT(JointSpring)
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;
};

// Tyre grip against slip: rises to the extremum, then falls to the asymptote while the
// tyre slides. Values are friction coefficients (force per unit of load); stiffness scales
// the whole curve.
struct WheelFrictionCurve {
    RIM_STRUCT(WheelFrictionCurve)
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // Grip coefficient at a slip.
    float evaluate(float slip) const;
};

struct WheelHit {
    Vec3 point;
    Vec3 normal;
    Vec3 forwardDir;
    Vec3 sidewaysDir;
    float force = 0;  // suspension force, N
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

// A wheel for a body above it in the hierarchy: a suspension ray cast down the object's
// up axis from `center`, a spring-damper, and tyre friction driven by motor and brake
// torque. The radius scales with the transform (its largest axis), read every step, so a
// wheel that grows lifts the car. The wheel is never hit by queries and collides only
// through its ray.
class WheelCollider : public Collider {
    RIM_OBJECT(WheelCollider)
public:
    float mass = 20.0f;
    float radius = 0.5f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    // Where suspension and tyre forces act, measured up from the base of the resting wheel.
    float forceAppPointDistance = 0.0f;
    Vec3 center;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Driving inputs, read every physics step: N·m about the axle, degrees about the up axis.
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    bool isGrounded() const { return state_.grounded; }
    float rpm() const;
    float scaledRadius() const;
    // Suspension travel below `center`: 0 fully compressed, suspensionDistance at full drop.
    float travel() const { return state_.travel; }
    // World pose of the wheel for its visible model: hub position, steer and spin.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // Puts a wheel model on the simulated pose, in world space.
    void applyWorldPose(Transform& model) const;
    bool getGroundHit(WheelHit& hit) const;

    // ---- for the physics world ----------------------------------------------------
    bool isWheel() const override { return true; }
    Vec3 shapeCenter() const override { return center; }
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;
    float shapeVolume(Vec3 scale) const override { return 0; }
    Vec3 closestPointLocal(Vec3 p, Vec3 scale) const override;
    bool shapeChanged() const override { return false; }
    void markShapeBuilt() override {}

    // Simulation state, written by the world's wheel step.
    struct State {
        bool grounded = false;
        float travel = 0;
        float omega = 0;      // spin, radians per second
        float spinAngle = 0;  // degrees
        WheelHit hit;
        Ref<Collider> ground;
    };
    State& simulationState() { return state_; }
    const State& simulationState() const { return state_; }

private:
    State state_;
};

}  // namespace rim
