#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/physics/physics_types.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class Rigidbody;
class WheelCollider;
}  // namespace rim

namespace quorvel {

// Drives a car of four wheel colliders round the active descendants of a path object, and
// steers away from what its five forward ray sensors see. Everything runs at the physics
// tick while the block is enabled.
class G_Add_AiCar_Engine : public rim::Component {
    RIM_OBJECT(G_Add_AiCar_Engine)
public:
    rim::Ref<rim::SceneObject> target;
    rim::Ref<rim::Transform> visualPath;
    float maxSteerAngle = 0;
    float turningSmooth = 5;
    Reference_Float maxMotorTorque;
    Reference_Float maxBreakTorque;
    Reference_Float maxSpeed;  // read by no step
    Reference_Float currentSpeed;
    float nextNodeGap = 0;
    rim::Vec3 centerOfMass;
    float sensorLength = 5;
    int32_t sensorDetectableLayers = 0;
    rim::Ref<rim::Transform> sensor_Front_Center;
    rim::Ref<rim::Transform> sensor_Front_Right;
    rim::Ref<rim::Transform> sensor_Front_Left;
    rim::Ref<rim::Transform> sensor_Front_Angle_Right;
    rim::Ref<rim::Transform> sensor_Front_Angle_Left;
    rim::Ref<rim::WheelCollider> wheelCol_Front_Right;
    rim::Ref<rim::WheelCollider> wheelCol_Front_Left;
    rim::Ref<rim::WheelCollider> wheelCol_Back_Right;
    rim::Ref<rim::WheelCollider> wheelCol_Back_Left;
    rim::Ref<rim::Transform> wheel_Front_Right;
    rim::Ref<rim::Transform> wheel_Front_Left;
    rim::Ref<rim::Transform> wheel_Back_Right;
    rim::Ref<rim::Transform> wheel_Back_Left;
    bool isEnableMove = false;  // read by no step
    std::vector<rim::Ref<rim::Transform>> nodes;
    int currentNode = 0;
    float targetSteerAngle = 0;
    bool isAvoiding = false;
    rim::Ref<rim::Rigidbody> rigidbody;

    void onEnable() override;
    void fixedUpdate() override;

    void OnTriggerActivateMove(bool isActive);
    void OnTriggerSetVisualPath(rim::Transform* path);

    // The physics tick's steps, in the order it runs them.
    void ApplyDrivingCar();
    void ApplyBreakingCar();
    void ApplySteer();
    void CheckWaypointDistance();
    void ApplyBlockDetectorSensors();
    void LearpToSteerAngle();
    void UpdateWheelPosition(rim::WheelCollider& wheel, rim::Transform& model);

    // How many sensor rays were cast in the latest pass (for tests and tools).
    int sensorCastsLastPass() const { return sensorCasts_; }

private:
    // The waypoint steered to; null without waypoints.
    rim::Transform* waypoint();
    bool sense(const rim::Ref<rim::Transform>& sensor, rim::RaycastHit& hit);
    void holdStill();

    float loggedTorque_ = 0;
    bool torqueLogged_ = false;
    bool emptyPathReported_ = false;
    int sensorCasts_ = 0;
};

// Hands its own transform, as the path, to an active car engine of the loaded scenes when
// enabled. Enable it before the engine: the engine reads its path when it is enabled.
class G_Add_AiCar_RegisterAsPath : public rim::Component {
    RIM_OBJECT(G_Add_AiCar_RegisterAsPath)
public:
    bool isAutoRegister = true;
    rim::Ref<G_Add_AiCar_Engine> carEngine;

    void onEnable() override;
};

// Shows a path's waypoints in the window as a line through them (closed when asked), in
// lineColor, while isDrawGizmos is on; the line follows the nodes as they move.
class G_Add_AiCar_PathNodesVisual : public rim::Component {
    RIM_OBJECT(G_Add_AiCar_PathNodesVisual)
public:
    rim::Color lineColor{0, 0, 0, 0};
    float nodeRadius = 0.5f;
    bool isClosePath = false;
    bool isDrawGizmos = true;
    std::vector<rim::Ref<rim::Transform>> nodes;

    void onEnable() override;
    void lateUpdate() override;

private:
    std::vector<rim::Vec3> points_;
};

// The active transforms below `root`, depth first, parents before children; inactive
// objects are left out with everything below them. `root` itself is not included.
void collectActiveDescendants(const rim::Transform& root,
                              std::vector<rim::Ref<rim::Transform>>& out);

}  // namespace quorvel
