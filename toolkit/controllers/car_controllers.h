#pragma once

#include <string>

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class Rigidbody;
class WheelCollider;
}  // namespace rim

namespace quorvel {

// A keyboard-style car: the "Vertical" axis drives the front wheels up to a speed cap, the
// "Horizontal" axis steers them. No operation brakes.
class G_PlayerCarController : public rim::Component {
    RIM_OBJECT(G_PlayerCarController)
public:
    std::string HORIZONTAL = "Horizontal";
    std::string VERTICAL = "Vertical";
    float horizontalInput = 0;
    float verticalInput = 0;
    float currentBreakForce = 0;
    bool isBreaking = false;
    float currentSteerAngle = 0;
    float motorForce = 0;
    float breakForce = 0;
    float maxSteerAngle = 0;
    rim::Ref<rim::Rigidbody> rigidbody;
    float currentVelocity = 0;
    float maxVelocity = 0;
    rim::Ref<rim::Transform> frontLeftWheelTransform;
    rim::Ref<rim::Transform> frontRightWheelTransform;
    rim::Ref<rim::Transform> rareLeftWheelTransform;
    rim::Ref<rim::Transform> rareRightWheelTransform;
    rim::Ref<rim::WheelCollider> frontLeftWheelCollider;
    rim::Ref<rim::WheelCollider> frontRightWheelCollider;
    rim::Ref<rim::WheelCollider> rareLeftWheelCollider;
    rim::Ref<rim::WheelCollider> rareRightWheelCollider;

    void fixedUpdate() override;
};

// Drives a car forward at a constant torque, steered by "Horizontal", or holds it with the
// brakes, switched by OnTriggerActivateMove.
class G_AddCarWheelController : public rim::Component {
    RIM_OBJECT(G_AddCarWheelController)
public:
    rim::Ref<rim::SceneObject> target;  // read by nothing
    float steerAngl = 25;
    Reference_Float motorForce;
    Reference_Float breakForce;
    rim::Ref<rim::WheelCollider> wheelCol_Front_Right;
    rim::Ref<rim::WheelCollider> wheelCol_Front_Left;
    rim::Ref<rim::WheelCollider> wheelCol_Back_Right;
    rim::Ref<rim::WheelCollider> wheelCol_Back_Left;
    rim::Ref<rim::Transform> wheel_Front_Right;
    rim::Ref<rim::Transform> wheel_Front_Left;
    rim::Ref<rim::Transform> wheel_Back_Right;
    rim::Ref<rim::Transform> wheel_Back_Left;
    bool isEnableMove = false;
    float h = 0;
    float v = 0;

    void fixedUpdate() override;
    void OnTriggerActivateMove(bool isActive);
};

}  // namespace quorvel
