#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {

class Rigidbody;
class Transform;
class VehicleInputController;
class WheelCollider;

enum class VehicleDrive : int { AllWheels = 0, FrontWheels = 1, RearWheels = 2 };

// A four-wheeled car on wheel colliders, driven by the scene's vehicle input controller.
// Every physics tick it turns the throttle into motor torque (or brake torque when the
// throttle opposes the motion), the steering into the front wheels' steer angle, presses
// the car down with speed, holds it against roll, and puts the visible wheel models on
// the wheels' poses.
class VehicleController : public Component {
    RIM_OBJECT(VehicleController)
public:
    // Empty: the input controller on this object, else the first one in the scenes.
    Ref<VehicleInputController> input;
    Ref<WheelCollider> frontLeftWheel;
    Ref<WheelCollider> frontRightWheel;
    Ref<WheelCollider> rearLeftWheel;
    Ref<WheelCollider> rearRightWheel;
    // Optional visible wheel models.
    Ref<Transform> frontLeftModel;
    Ref<Transform> frontRightModel;
    Ref<Transform> rearLeftModel;
    Ref<Transform> rearRightModel;
    VehicleDrive drive = VehicleDrive::AllWheels;
    float engineTorque = 1200.0f;  // N·m over the driven wheels at full throttle
    float topSpeed = 25.0f;        // units per second; no drive beyond it
    float brakeTorque = 3000.0f;   // N·m per wheel at full opposing throttle
    float maxSteerAngle = 30.0f;   // degrees at full steering
    float grip = 1.0f;             // tyre stiffness, along and across
    float downforce = 0.0f;        // N per (unit per second) squared
    // Anti-roll bars: N per unit of travel difference between an axle's two wheels.
    float antiRoll = 10000.0f;

    // Speed along the car's forward axis (negative when rolling back).
    float forwardSpeed() const;

    void onEnable() override;
    void fixedUpdate() override;

private:
    void findInput();
    void holdRoll(WheelCollider* left, WheelCollider* right);
    static constexpr int kSearchEvery = 50;  // ticks
    Ref<Rigidbody> body_;
    int searchDelay_ = 0;
};

}  // namespace rim
