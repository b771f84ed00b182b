/*
 * Registers the wheel's tunable fields and turns the state left by the world's wheel step into
 * values callers can use. The step writes travel, spin and ground contact into state_; the pose,
 * rpm and hit getters here only read it, so they show the last step. In the other direction, the
 * step calls scaledRadius and the friction curve's evaluate to work out its forces.
 */
#include "platform/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_convert.h"

namespace rim {

RIM_REGISTER(JointSpring, void, "JointSpring") {
    t.field("spring", &JointSpring::spring);
    t.field("damper", &JointSpring::damper);
    t.field("targetPosition", &JointSpring::targetPosition);
}

RIM_REGISTER(WheelFrictionCurve, void, "WheelFrictionCurve") {
    t.field("extremumSlip", &WheelFrictionCurve::extremumSlip);
    t.field("extremumValue", &WheelFrictionCurve::extremumValue);
    t.field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
    t.field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
    t.field("stiffness", &WheelFrictionCurve::stiffness);
}

RIM_REGISTER(WheelCollider, Collider, "WheelCollider") {
    t.field("mass", &WheelCollider::mass);
    t.field("radius", &WheelCollider::radius);
    t.field("wheelDampingRate", &WheelCollider::wheelDampingRate);
    t.field("suspensionDistance", &WheelCollider::suspensionDistance);
    t.field("forceAppPointDistance", &WheelCollider::forceAppPointDistance);
    t.field("center", &WheelCollider::center);
    t.field("suspensionSpring", &WheelCollider::suspensionSpring);
    t.field("forwardFriction", &WheelCollider::forwardFriction);
    t.field("sidewaysFriction", &WheelCollider::sidewaysFriction);
    t.hidden("motorTorque", &WheelCollider::motorTorque);
    t.hidden("brakeTorque", &WheelCollider::brakeTorque);
    t.hidden("steerAngle", &WheelCollider::steerAngle);
}

float WheelFrictionCurve::evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    // The order of the tests keeps both divisions off zero: a zero extremumSlip yields the peak at
    // once, and the middle branch needs asymptoteSlip above extremumSlip. With the default curve,
    // slip 0.6 gives 1 + (0.5 - 1) * 0.2 / 0.4 = 0.75.
    if (s <= extremumSlip)
        value = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
    else if (s < asymptoteSlip)
        value = extremumValue + (asymptoteValue - extremumValue) * (s - extremumSlip) /
                                    (asymptoteSlip - extremumSlip);
    else
        value = asymptoteValue;
    return value * stiffness;
}

float WheelCollider::scaledRadius() const {
    // The lower bound matters because the wheel step divides torque and ground speed by this
    // radius.
    return std::max(std::fabs(radius) * maxComponent(absScale(transform().lossyScale())),
                    kMinExtent);
}

float WheelCollider::rpm() const {
    return state_.omega * 60.0f / (2.0f * mathf::kPi);
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    const Transform& t = transform();
    // Travel is subtracted along the world up axis after the transform, so the object's scale
    // stretches center but not the suspension.
    position = t.transformPoint(center) - t.up() * state_.travel;
    // Spin applies first, about the wheel's own axle, then steering, then the object's rotation.
    rotation = t.rotation() * Quat::angleAxis(steerAngle, Vec3::up()) *
               Quat::angleAxis(state_.spinAngle, Vec3::right());
}

void WheelCollider::applyWorldPose(Transform& model) const {
    Vec3 p;
    Quat q;
    getWorldPose(p, q);
    model.setPositionAndRotation(p, q);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!state_.grounded) return false;
    hit = state_.hit;
    // The step keeps the ground collider in state_.ground and leaves the stored hit's pointer
    // unset, so it is filled in here.
    hit.collider = state_.ground.get();
    return true;
}

std::unique_ptr<btCollisionShape> WheelCollider::createShape(Vec3) const {
    return nullptr;
}

Vec3 WheelCollider::closestPointLocal(Vec3 p, Vec3 scale) const {
    float r = std::max(std::fabs(radius) * maxComponent(scale), kMinExtent);
    float d = p.length();
    // Points inside the sphere, its centre included, return unchanged, so d is never zero in the
    // division.
    return d <= r ? p : p * (r / d);
}

}  // namespace rim
