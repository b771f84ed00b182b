/*
 * Reacts to the player's car crossing the bump by placing the particle object at the crossing
 * point and asking the car for its scale-down effect. The wheels are shrunk in
 * PlayerController::onTriggerEnter, which reads scaleDownValue() from here.
 */
#include "game/run/speed_breaker.h"

#include "game/run/component_lookup.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/physics/collider.h"

namespace game {

RIM_REGISTER(SpeedBreaker, rim::Component, "SpeedBreaker") {
    t.field("scaledownParticle", &SpeedBreaker::scaledownParticle);
}

void SpeedBreaker::onEnable() {
    scaledownParticle->setActive(false);
}

void SpeedBreaker::onTriggerEnter(rim::Collider& other) {
    rim::SceneObject& car = other.sceneObject();
    if (car.layer() != layers::kPlayerCar) return;
    rim::Vec3 here = transform().position();
    // Only x comes from the car; y and z stay the bump's own.
    scaledownParticle->transform().setPosition({other.transform().position().x, here.y, here.z});
    requireComponent<PlayerController>(car).OnTriggerEnableScaledown_VFX();
}

}  // namespace game
