/*
 * Drives four-wheeled cars through wheel colliders, in two independent components that work in the
 * physics tick. Both read the input axes, write torque and steering to the colliders and then copy
 * each collider's pose to the visible wheel, so the model follows the physics. The first drives
 * its front wheels from the vertical axis and stops updating their torque above a velocity cap.
 * The second gives all four wheels the same torque and changes between driving and braking by a
 * flag set from outside.
 */
#include "toolkit/controllers/car_controllers.h"

#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace quorvel {

using Player = G_PlayerCarController;
using Wheels = G_AddCarWheelController;

RIM_REGISTER(G_PlayerCarController, rim::Component, "G_PlayerCarController") {
    t.hidden("HORIZONTAL", &Player::HORIZONTAL);
    t.hidden("VERTICAL", &Player::VERTICAL);
    t.hidden("horizontalInput", &Player::horizontalInput);
    t.hidden("verticalInput", &Player::verticalInput);
    t.hidden("currentBreakForce", &Player::currentBreakForce);
    t.hidden("isBreaking", &Player::isBreaking);
    t.hidden("currentSteerAngle", &Player::currentSteerAngle);
    t.field("motorForce", &Player::motorForce);
    t.field("breakForce", &Player::breakForce);
    t.field("maxSteerAngle", &Player::maxSteerAngle);
    t.field("rigidbody", &Player::rigidbody);
    t.field("currentVelocity", &Player::currentVelocity);
    t.field("maxVelocity", &Player::maxVelocity);
    t.field("frontLeftWheelTransform", &Player::frontLeftWheelTransform);
    t.field("frontRightWheelTransform", &Player::frontRightWheelTransform);
    t.field("rareLeftWheelTransform", &Player::rareLeftWheelTransform);
    t.field("rareRightWheelTransform", &Player::rareRightWheelTransform);
    t.field("frontLeftWheelCollider", &Player::frontLeftWheelCollider);
    t.field("frontRightWheelCollider", &Player::frontRightWheelCollider);
    t.field("rareLeftWheelCollider", &Player::rareLeftWheelCollider);
    t.field("rareRightWheelCollider", &Player::rareRightWheelCollider);
}
RIM_REGISTER(G_AddCarWheelController, rim::Component,
             "Quorvel.Controllers.G_AddCarWheelController") {
    t.field("target", &Wheels::target);
    t.field("steerAngl", &Wheels::steerAngl);
    t.field("motorForce", &Wheels::motorForce);
    t.field("breakForce", &Wheels::breakForce);
    t.field("wheelCol_Front_Right", &Wheels::wheelCol_Front_Right);
    t.field("wheelCol_Front_Left", &Wheels::wheelCol_Front_Left);
    t.field("wheelCol_Back_Right", &Wheels::wheelCol_Back_Right);
    t.field("wheelCol_Back_Left", &Wheels::wheelCol_Back_Left);
    t.field("wheel_Front_Right", &Wheels::wheel_Front_Right);
    t.field("wheel_Front_Left", &Wheels::wheel_Front_Left);
    t.field("wheel_Back_Right", &Wheels::wheel_Back_Right);
    t.field("wheel_Back_Left", &Wheels::wheel_Back_Left);
    t.hidden("isEnableMove", &Wheels::isEnableMove);
    t.hidden("h", &Wheels::h);
    t.hidden("v", &Wheels::v);
    t.op("OnTriggerActivateMove", &Wheels::OnTriggerActivateMove);
}

// ---- G_PlayerCarController ----

void Player::fixedUpdate() {
    // Read before anything else because the cap below compares this tick's value.
    currentVelocity = rigidbody->speed();
    const rim::Input& input = rim::Input::of(runtime());
    horizontalInput = input.getAxis(HORIZONTAL);
    verticalInput = input.getAxis(VERTICAL);
    // Above the cap the motor keeps the torque of the last tick below it.
    if (currentVelocity <= maxVelocity) {
        // A motorForce of 1500 and an input of 0.5 put 750 on each front wheel; a negative input
        // reverses the torque. The rear wheels are not driven.
        frontLeftWheelCollider->motorTorque = motorForce * verticalInput;
        frontRightWheelCollider->motorTorque = motorForce * verticalInput;
        currentBreakForce = 0;
    }
    // Steering sits outside the cap check, so the car still turns above the cap. A maximum of 30
    // and an input of -0.5 give -15 degrees.
    currentSteerAngle = maxSteerAngle * horizontalInput;
    frontLeftWheelCollider->steerAngle = currentSteerAngle;
    frontRightWheelCollider->steerAngle = currentSteerAngle;
    frontLeftWheelCollider->applyWorldPose(*frontLeftWheelTransform);
    frontRightWheelCollider->applyWorldPose(*frontRightWheelTransform);
    // The rear wheels get no torque or steering here, yet their pose must be copied too, or their
    // models would stay behind while the colliders roll.
    rareLeftWheelCollider->applyWorldPose(*rareLeftWheelTransform);
    rareRightWheelCollider->applyWorldPose(*rareRightWheelTransform);
}

// ---- G_AddCarWheelController ----

void Wheels::fixedUpdate() {
    // The order in this array doesn't matter, since each loop below writes the same values to all
    // four.
    rim::WheelCollider* all[4] = {wheelCol_Front_Right.require(), wheelCol_Front_Left.require(),
                                  wheelCol_Back_Right.require(), wheelCol_Back_Left.require()};
    if (isEnableMove) {
        const rim::Input& input = rim::Input::of(runtime());
        h = input.getAxis("Horizontal");
        v = input.getAxis("Vertical");
        const float torque = motorForce.Value();
        for (rim::WheelCollider* w : all) {
            w->motorTorque = torque;
            // Each branch writes both torques because a collider keeps what it was last given.
            // Without this zero, a car released from braking would go on dragging its brakes.
            w->brakeTorque = 0;
        }
        // Only the front pair steers: an input of 0.5 with a steerAngl of 40 gives 20 degrees.
        wheelCol_Front_Right->steerAngle = h * steerAngl;
        wheelCol_Front_Left->steerAngle = h * steerAngl;
    } else {
        // Input is not read while braking, so the front wheels keep their last steering angle
        // until driving resumes.
        const float torque = breakForce.Value();
        for (rim::WheelCollider* w : all) {
            w->brakeTorque = torque;
            w->motorTorque = 0;
        }
    }
    // Runs in both branches, so the wheel models keep turning while the car rolls to a halt.
    wheelCol_Front_Left->applyWorldPose(*wheel_Front_Left);
    wheelCol_Back_Left->applyWorldPose(*wheel_Back_Left);
    wheelCol_Front_Right->applyWorldPose(*wheel_Front_Right);
    wheelCol_Back_Right->applyWorldPose(*wheel_Back_Right);
}

void Wheels::OnTriggerActivateMove(bool isActive) {
    // Only the flag changes here; the colliders get their new torques in the next physics tick.
    isEnableMove = isActive;
    rim::Log::info(isActive ? "True" : "False");
}

}  // namespace quorvel
