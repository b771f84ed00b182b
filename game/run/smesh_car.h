#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rim {
class PhysicMaterial;
class Rigidbody;
class Collider;
}  // namespace rim

namespace game {

class PlayerController;
class FinishBoard;
class FinishBoardController;

// A parked car on a finish board. The player's car smashes it: the model is wrecked, some
// tyres fly off, the board's base rises and is tinted, the board's multiplier is reported
// and the run-out starts.
class SmeshCar : public rim::Component {
    RIM_OBJECT(SmeshCar)
public:
    rim::Ref<rim::Transform> carBodyNormal;
    rim::Ref<rim::Transform> carBodySmeshed;
    rim::Ref<rim::PhysicMaterial> matBounchy;
    rim::Ref<rim::SceneObject> smeshParticle;
    std::vector<rim::Ref<rim::Transform>> carTires;
    bool isDestroyed = false;
    rim::Ref<PlayerController> playerController;
    rim::Ref<rim::Rigidbody> rigidbody;
    bool scaledDown = false;
    rim::Ref<FinishBoard> finishBoard;
    rim::Ref<FinishBoardController> finishBoardController;
    float CashMultiplier = 0;

    void onEnable() override;
    void onTriggerEnter(rim::Collider& other) override;

private:
    void raiseAndTintBase();
    void flingTyres();
};

}  // namespace game
