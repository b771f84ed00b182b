/*
 * Acts on the Box2D body while body_ is set, converting between its radians and the degrees used
 * here. Without one, velocities wait in plain fields and the pose comes from the transform.
 * Enabling registers the component with the world and disabling removes it. Public settings and
 * move targets are only recorded here, for the physics step to pick up.
 */
#include "platform/physics2d/rigidbody2d.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/physics2d/box2d_math.h"
#include "platform/physics2d/physics2d_world.h"

namespace rim {

using b2::fromB2;
using b2::toB2;

RIM_ENUM_NAMES(RigidbodyType2D, "RigidbodyType2D",
               ({{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}}));
RIM_ENUM_NAMES(RigidbodyConstraints2D, "RigidbodyConstraints2D",
               ({{"None", 0},
                 {"FreezePositionX", 1},
                 {"FreezePositionY", 2},
                 {"FreezePosition", 3},
                 {"FreezeRotation", 4},
                 {"FreezeAll", 7}}));
RIM_ENUM_NAMES(ForceMode2D, "ForceMode2D", ({{"Force", 0}, {"Impulse", 1}}));

RIM_REGISTER(Rigidbody2D, Component, "Rigidbody2D") {
    t.field("bodyType", &Rigidbody2D::bodyType);
    t.field("mass", &Rigidbody2D::mass);
    t.field("linearDrag", &Rigidbody2D::linearDrag);
    t.field("angularDrag", &Rigidbody2D::angularDrag);
    t.field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("constraints", &Rigidbody2D::constraints);
}

void Rigidbody2D::onEnable() {
    if (auto* w = runtime().service<Physics2DWorld>()) w->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (world_) world_->removeBody(*this);
}

// Passing false gives Dynamic whatever the type was, so a Static body becomes Dynamic too.
void Rigidbody2D::setIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
}

// Changes only the rotation bit and keeps the position bits: FreezePosition (3) with the flag (4)
// gives FreezeAll (7), and clearing it gives 3 again.
void Rigidbody2D::setFreezeRotation(bool freeze) {
    int32_t bits = static_cast<int32_t>(constraints);
    int32_t flag = static_cast<int32_t>(RigidbodyConstraints2D::FreezeRotation);
    constraints = static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (body_)
        body_->SetLinearVelocity(toB2(v));
    else
        velocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * mathf::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * mathf::kDeg2Rad);
    else
        angularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody2D::position() const {
    if (body_) return fromB2(body_->GetPosition());
    return transform().position().xy();
}

float Rigidbody2D::rotation() const {
    float radians = body_ ? body_->GetAngle() : b2::planeAngle(transform().rotation());
    return radians * mathf::kRad2Deg;
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ ? fromB2(body_->GetWorldCenter()) : position();
}

// Without a body, an impulse of 10 on a mass of 2 adds 5 to the starting velocity, and the floor
// on mass prevents division by zero. Plain forces are dropped then.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_) {
        // Not simulated yet: an impulse still changes the velocity it will start with.
        if (mode == ForceMode2D::Impulse && bodyType == RigidbodyType2D::Dynamic)
            velocity_ += force / std::max(mass, 1e-4f);
        return;
    }
    // An impulse changes the velocity at once, while a force adds up until the next step; passing
    // true wakes a sleeping body.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(toB2(force), true);
    else
        body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addRelativeForce(Vec2 force, ForceMode2D mode) {
    addForce(b2::rotate(force, rotation() * mathf::kDeg2Rad), mode);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    // Without a body the point is ignored, so an off-centre impulse stores no spin.
    if (!body_) {
        addForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    else
        body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

// Unlike addForce, an impulse given before simulation is lost: angularVelocity_ stays as it was.
void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Each call overwrites the last, so only the latest target before a step counts; position() does
// not change here.
void Rigidbody2D::movePosition(Vec2 target) {
    hasMoveTarget_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::moveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveRotation_ = degrees;
}

bool Rigidbody2D::isSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}

// Box2D also clears the velocities and pending forces of a body put to sleep.
void Rigidbody2D::sleep() {
    if (body_) body_->SetAwake(false);
}

}  // namespace rim
