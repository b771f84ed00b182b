#pragma once

#include "game/flow/level_roles.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

// Turns the horizontal movement of the finger from one frame to the next into the
// steering value, and feeds it with a constant throttle to the vehicle package. A finger
// held still steers nothing.
class SwipeDetector : public rim::Component, public SteeringRole {
    RIM_OBJECT(SwipeDetector)
public:
    static inline rim::Ref<SwipeDetector> Instance;

    bool isEnableSwipeControl = false;
    rim::Vec2 _currentMousePosition;
    rim::Vec2 _lastMousePosition;
    float _diff = 0;
    float _swipeValueThrehold = 50;
    bool _touchBegin = false;
    bool _swipingLeft = false;

    bool IsEnableSwipeControl() const override { return isEnableSwipeControl; }
    void IsEnableSwipeControl(bool enabled) override { isEnableSwipeControl = enabled; }

    void awake() override;
    void update() override;

private:
    void readSwipe();
};

}  // namespace game
