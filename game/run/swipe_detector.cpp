/*
 * Turns pointer movement into steering once per frame. readSwipe() writes the horizontal change to
 * the game manager's swipe value, and update() then hands that value and the minimum car speed to
 * the vehicle input controller. When swipe control is off, update() sends zero to the manager's
 * two inputs instead.
 */
#include "game/run/swipe_detector.h"

#include "game/flow/game_manager.h"
#include "game/flow/single_instance.h"
#include "game/run/player_controller.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/vehicle/vehicle_input_controller.h"

namespace game {

RIM_REGISTER(SwipeDetector, rim::Component, "SwipeDetector") {
    t.field("isEnableSwipeControl", &SwipeDetector::isEnableSwipeControl);
    t.hidden("_currentMousePosition", &SwipeDetector::_currentMousePosition);
    t.hidden("_lastMousePosition", &SwipeDetector::_lastMousePosition);
    t.hidden("_diff", &SwipeDetector::_diff);
    t.field("_swipeValueThrehold", &SwipeDetector::_swipeValueThrehold);
    t.hidden("_touchBegin", &SwipeDetector::_touchBegin);
    t.field("_swipingLeft", &SwipeDetector::_swipingLeft);
}

void SwipeDetector::awake() {
    publishFirst(Instance, this);
    Published<SteeringRole>::publishFirst(*this, *this);
}

void SwipeDetector::update() {
    // Reading comes first so that the steering set below uses this frame's movement and not the
    // last one's.
    readSwipe();
    GameManager& gm = *GameManager::Instance;
    if (!isEnableSwipeControl) {
        gm._VerticalInput(0);
        gm._HorizontalInput(0);
        return;
    }
    rim::VehicleInputController& input = *gm.vehicleInputController;
    input.throttleInput = gm.MinimumCarSpeed();
    input.steeringInput = gm.userSwipeValue();
}

void SwipeDetector::readSwipe() {
    GameManager& gm = *GameManager::Instance;
    auto* player = dynamic_cast<PlayerController*>(gm.playerController.require());
    if (!player) rim::throwMissingReference("PlayerController");
    // Only the swipe value is zeroed once the level is complete; update() still sets the throttle.
    if (player->LevelComplete) {
        gm.userSwipeValue(0);
        return;
    }
    const rim::Input& input = rim::Input::of(runtime());
    if (input.getMouseButtonDown(0) && !_touchBegin) {
        _touchBegin = true;
        _currentMousePosition = input.mousePosition();
        // Both positions start at the press point, so the first difference is 0 and not a jump
        // from where the previous touch ended.
        _lastMousePosition = _currentMousePosition;
    } else if (input.getMouseButtonUp(0)) {
        _touchBegin = false;
        gm.userSwipeValue(0);
        return;
    }
    if (_touchBegin) {
        _currentMousePosition = input.mousePosition();
        // A move from x 100 to 103 gives 3, which the default factor of 50 turns into a swipe
        // value of 150. A move to the left gives a negative value.
        _diff = _currentMousePosition.x - _lastMousePosition.x;
        gm.userSwipeValue(_diff * _swipeValueThrehold);
        _lastMousePosition = _currentMousePosition;
        return;
    }
    gm.userSwipeValue(0);
}

}  // namespace game
