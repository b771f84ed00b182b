/*
 * Drives a car by turning two input values into wheel torques, steering and body forces on each
 * physics tick. fixedUpdate first makes sure it has an input and a body, then chooses between
 * motor and brake from the throttle and forward speed, writes the wheels, adds downforce and
 * anti-roll forces, and finally moves the visible models. Missing references are skipped, so a car
 * with no input simply gets zero throttle and steering.
 */
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace rim {

RIM_ENUM_NAMES(VehicleDrive, "VehicleDrive",
               ({{"AllWheels", 0}, {"FrontWheels", 1}, {"RearWheels", 2}}));

RIM_REGISTER(VehicleController, Component, "VehicleController") {
    t.field("input", &VehicleController::input);
    t.field("frontLeftWheel", &VehicleController::frontLeftWheel);
    t.field("frontRightWheel", &VehicleController::frontRightWheel);
    t.field("rearLeftWheel", &VehicleController::rearLeftWheel);
    t.field("rearRightWheel", &VehicleController::rearRightWheel);
    t.field("frontLeftModel", &VehicleController::frontLeftModel);
    t.field("frontRightModel", &VehicleController::frontRightModel);
    t.field("rearLeftModel", &VehicleController::rearLeftModel);
    t.field("rearRightModel", &VehicleController::rearRightModel);
    t.field("drive", &VehicleController::drive);
    t.field("engineTorque", &VehicleController::engineTorque);
    t.field("topSpeed", &VehicleController::topSpeed);
    t.field("brakeTorque", &VehicleController::brakeTorque);
    t.field("maxSteerAngle", &VehicleController::maxSteerAngle);
    t.field("grip", &VehicleController::grip);
    t.field("downforce", &VehicleController::downforce);
    t.field("antiRoll", &VehicleController::antiRoll);
}

namespace {
// Inputs below this speed count as standing still for the brake-or-drive choice.
constexpr float kStandingSpeed = 0.5f;
}  // namespace

// Scenes may enable the input after the car; while none is found the search is
// repeated now and then rather than every tick.
void VehicleController::findInput() {
    // The counter only runs down while input is missing. After a failed search the next 50 calls
    // return here before another search is made.
    if (input || searchDelay_-- > 0) return;
    searchDelay_ = kSearchEvery;
    input = getComponent<VehicleInputController>();
    if (!input) input = runtime().findObjectOfType<VehicleInputController>();
}

void VehicleController::onEnable() {
    body_ = sceneObject().getComponentInParent<Rigidbody>();
    // Clears any remaining wait, so enabling the car searches at once.
    searchDelay_ = 0;
    findInput();
}

// Sideways and vertical motion do not count: a car sliding straight sideways has a forward speed
// of 0.
float VehicleController::forwardSpeed() const {
    Rigidbody* body = body_.get();
    return body ? Vec3::dot(body->velocity(), transform().forward()) : 0.0f;
}

// Pushes the more compressed side of an axle up and the other down, by the difference
// of their travels: the car leans less in turns and keeps its inner wheels down.
void VehicleController::holdRoll(WheelCollider* left, WheelCollider* right) {
    Rigidbody* body = body_.get();
    if (!body || !left || !right || antiRoll <= 0) return;
    if (!left->isGrounded() && !right->isGrounded()) return;
    // With travels of 0.30 and 0.25 and antiRoll at 10000 the force is 500: the left side is
    // pushed down and the right side up by that much. A wheel in the air gets no push.
    float force = (left->travel() - right->travel()) * antiRoll;
    if (left->isGrounded())
        body->addForceAtPosition(left->transform().up() * -force, left->transform().position());
    if (right->isGrounded())
        body->addForceAtPosition(right->transform().up() * force, right->transform().position());
}

void VehicleController::fixedUpdate() {
    findInput();
    // Tries again if no body was found on enabling, or if the reference has become empty.
    if (!body_) body_ = sceneObject().getComponentInParent<Rigidbody>();
    VehicleInputController* in = input.get();
    float throttle = in ? std::clamp(in->throttleInput, -1.0f, 1.0f) : 0.0f;
    float steer = in ? std::clamp(in->steeringInput, -1.0f, 1.0f) : 0.0f;
    float speed = forwardSpeed();

    // At most one of the two becomes nonzero. At speed 10 a throttle of -1 brakes with the full
    // brakeTorque; once the speed is down to 0.5 the same throttle drives backwards. The topSpeed
    // limit holds in reverse too.
    float motor = 0, brake = 0;
    if ((throttle > 0 && speed < -kStandingSpeed) || (throttle < 0 && speed > kStandingSpeed))
        brake = brakeTorque * std::abs(throttle);
    else if (std::abs(speed) < topSpeed || (speed > 0) != (throttle > 0))
        motor = throttle * engineTorque;

    WheelCollider* front[2] = {frontLeftWheel.get(), frontRightWheel.get()};
    WheelCollider* rear[2] = {rearLeftWheel.get(), rearRightWheel.get()};
    // Counts wheels by drive mode, not by which references are set. The default 1200 becomes 300
    // per wheel with four driven and 600 with two.
    int driven = drive == VehicleDrive::AllWheels ? 4 : 2;
    auto set = [&](WheelCollider* w, bool isDriven, bool steers) {
        if (!w) return;
        // Undriven wheels are written as 0, so changing the drive mode at run time leaves no old
        // torque behind.
        w->motorTorque = isDriven ? motor / static_cast<float>(driven) : 0.0f;
        w->brakeTorque = brake;
        if (steers) w->steerAngle = steer * maxSteerAngle;
        w->forwardFriction.stiffness = grip;
        w->sidewaysFriction.stiffness = grip;
    };
    for (WheelCollider* w : front) set(w, drive != VehicleDrive::RearWheels, true);
    for (WheelCollider* w : rear) set(w, drive != VehicleDrive::FrontWheels, false);

    // Grows with the square of the speed: a downforce of 2 at speed 20 presses with 800 N, along
    // the car's own down direction.
    if (Rigidbody* body = body_.get(); body && downforce > 0)
        body->addForce(-transform().up() * (downforce * speed * speed));
    holdRoll(front[0], front[1]);
    holdRoll(rear[0], rear[1]);

    auto place = [](WheelCollider* w, Transform* model) {
        if (!w || !model) return;
        Vec3 p;
        Quat q;
        w->getWorldPose(p, q);
        model->setPositionAndRotation(p, q);
    };
    place(front[0], frontLeftModel.get());
    place(front[1], frontRightModel.get());
    place(rear[0], rearLeftModel.get());
    place(rear[1], rearRightModel.get());
}

}  // namespace rim
