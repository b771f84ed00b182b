#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rim {
class Collider;
}

namespace game {

// A wall of loose bricks that the car blows apart, harder the bigger its wheels are.
class BricksWall : public rim::Component {
    RIM_OBJECT(BricksWall)
public:
    std::vector<rim::Ref<rim::Collider>> colliders;
    float radius = 5;
    float power = 10;
    float upForce = 10;
    rim::Ref<rim::SceneObject> breakingVFX;
    float appliedPower = 0;
    float appliedUpPower = 0;
    bool nonScaleDownWall = false;

    float scaleDownValue() const { return nonScaleDownWall ? 0.0f : 1.0f; }
    void OnTrigger_WallBreakingExplotion(rim::Vec3 hitPosition, rim::Vec3 currentWheelSize,
                                         float maxWheelSize);

    void onEnable() override;

private:
    void chooseStrength(float wheelSize, float maxWheelSize);
};

}  // namespace game
