#pragma once

#include <vector>

#include "game/run/stall_watch.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace rim {
class Rigidbody;
class ParticleSystem;
class VehicleController;
class Collider;
}  // namespace rim

namespace game {

class CameraSmoothFollow;
class PlayerCollective;

// The player's car: its wheel size, which grows on collectible wheels and shrinks on
// breakers, walls and parked cars; the lateral impulses and yaw corrections that keep it
// on a straight lane; the reactions to the track's trigger volumes by layer; and the
// run-out past the finish, which ends the level when the car comes to rest.
class PlayerController : public rim::Component {
    RIM_OBJECT(PlayerController)
public:
    static inline rim::Ref<PlayerController> Instance;

    rim::Ref<rim::VehicleController> vehicleController;
    rim::Ref<rim::Transform> scaledown_VFX_parant;
    rim::Ref<rim::Transform> scaledown_VFX;
    rim::Ref<rim::Transform> carVisualBody;
    float wheelCurrentScale = 0;
    std::vector<rim::Ref<rim::Transform>> wheelsMesh = std::vector<rim::Ref<rim::Transform>>(4);
    std::vector<rim::Ref<rim::Transform>> wheelsColliders =
        std::vector<rim::Ref<rim::Transform>>(4);
    rim::Ref<rim::Rigidbody> rigidbody;
    rim::Vec3 lastHitPosition;
    bool BeginSmash = false;
    float maxWheelSize = 4.85f;
    float minWheelSize = 0.8f;
    std::vector<rim::Ref<rim::Transform>> scaledown_VFX_list;
    float boundary = 7;
    bool LevelComplete = false;
    rim::Ref<rim::ParticleSystem> smashUpgradeParticle;
    rim::Ref<rim::ParticleSystem> wallUpgradeParticle;
    rim::Ref<CameraSmoothFollow> cameraSmoothFollow;
    int listIndex = 0;
    float carEndSpeed = 0;
    float carSpeedReducer = 2.5f;

    void UpgradeWheelScale();
    void Trigger_ScaleUp(float scaleUpRate);
    void Trigger_ScaleDown(float scaleDownRate);
    void Trigger_ScaleDown_Smash();
    void OnTrigger_DestroyedSmeshCar();
    void OnTriggerEnableScaledown_VFX();
    void Checking_IsLevelComplete();
    void ResetRotation();
    float ActualAngleValue(float angle) const { return angle > 180.0f ? angle - 360.0f : angle; }
    rim::Routine ReduceBoundary(float limit);

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter(rim::Collider& other) override;
    void onCollisionEnter(const rim::Collision& collision) override;

private:
    void createEffectPool();
    void setWheelScales(float scale, bool models);
    void moveBody(float localZ);
    void yaw(float degrees);
    void collect(PlayerCollective& collective);
    // Running out of wheel size and a car stuck on the track end the level the same way.
    void failLevel();
    void watchProgress(float dt);
    float runOutSpeedAllowed(float wanted, float dt);
    void touched(rim::SceneObject& obstacle);

    StallWatch stall_;
    // The last obstacle the car met, named in the warning when it gets stuck.
    rim::Ref<rim::SceneObject> lastObstacle_;
    int lastObstacleLayer_ = -1;
    double lastObstacleTime_ = 0;
};

}  // namespace game
