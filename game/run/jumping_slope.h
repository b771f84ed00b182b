#pragma once

#include "platform/core/component.h"

namespace rim {
class Collider;
}

namespace game {

// A ramp that kicks the car forward once, as the car leaves its trigger volume.
class JumpingSlope : public rim::Component {
    RIM_OBJECT(JumpingSlope)
public:
    float jumpingPower = 0;
    bool isAlreadyTriggered = false;

    void onTriggerExit(rim::Collider& other) override;
};

}  // namespace game
