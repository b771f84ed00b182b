/*
 * Gives the player car a single impulse along its own forward axis, with a light haptic, when it
 * leaves the trigger.
 */
#include "game/run/jumping_slope.h"

#include "game/run/component_lookup.h"
#include "game/run/run_layers.h"
#include "game/run/run_services.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/haptics.h"

namespace game {

RIM_REGISTER(JumpingSlope, rim::Component, "JumpingSlope") {
    t.field("jumpingPower", &JumpingSlope::jumpingPower);
    t.hidden("isAlreadyTriggered", &JumpingSlope::isAlreadyTriggered);
}

void JumpingSlope::onTriggerExit(rim::Collider& other) {
    rim::SceneObject& car = other.sceneObject();
    if (isAlreadyTriggered || car.layer() != layers::kPlayerCar) return;
    // Set before the push and not cleared in this class, so a second collider of the car, or a car
    // rolling back through, adds no further impulse.
    isAlreadyTriggered = true;
    requireComponent<rim::Rigidbody>(car).addForce(car.transform().forward() * jumpingPower,
                                                   rim::ForceMode::Impulse);
    haptic(runtime(), rim::HapticPattern::LightImpact);
}

}  // namespace game
