/*
 * Wrecks a parked car the first time the player's car enters its trigger. onTriggerEnter reports
 * the multiplier, lifts and tints the board's base, counts the wreck, notifies the player, swaps
 * the intact model for the smashed one and throws tyres. The wreck count lives in the finish board
 * controller, not in the car, and drives the tint colour. isDestroyed makes the whole sequence run
 * once per car.
 */
#include "game/run/smesh_car.h"

#include <cmath>

#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/run/finish_board.h"
#include "game/run/finish_board_controller.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "game/run/run_roles.h"
#include "game/run/run_services.h"
#include "platform/core/errors.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/renderer.h"
#include "platform/services/haptics.h"
#include "platform/tween/tweens.h"

namespace game {

RIM_REGISTER(SmeshCar, rim::Component, "SmeshCar") {
    t.field("carBodyNormal", &SmeshCar::carBodyNormal);
    t.field("carBodySmeshed", &SmeshCar::carBodySmeshed);
    t.field("matBounchy", &SmeshCar::matBounchy);
    t.field("smeshParticle", &SmeshCar::smeshParticle);
    t.field("carTires", &SmeshCar::carTires);
    t.hidden("isDestroyed", &SmeshCar::isDestroyed);
    t.hidden("playerController", &SmeshCar::playerController);
    t.hidden("rigidbody", &SmeshCar::rigidbody);
    t.hidden("scaledDown", &SmeshCar::scaledDown);
    t.hidden("finishBoard", &SmeshCar::finishBoard);
    t.hidden("finishBoardController", &SmeshCar::finishBoardController);
    t.hidden("CashMultiplier", &SmeshCar::CashMultiplier);
}

void SmeshCar::onEnable() {
    carBodySmeshed->sceneObject().setActive(false);
    smeshParticle->setActive(false);
    playerController = runtime().findObjectOfType<PlayerController>();
}

void SmeshCar::onTriggerEnter(rim::Collider& other) {
    // Without the isDestroyed test, a second contact would count the same car again and lift the
    // base once more.
    if (other.sceneObject().layer() != layers::kPlayerCar || isDestroyed) return;
    Published<RunScreenRole>::require().UpdateCashMultiplier(CashMultiplier);
    // This runs before the count goes up, so the tint uses the number of earlier wrecks and the
    // first wreck gets the very start of the colour ramp.
    raiseAndTintBase();
    finishBoardController->numberOfCarWrecked += 1;
    isDestroyed = true;

    // The manager holds the player under another type, so the cast checks that it really is a
    // PlayerController before the call below.
    auto* player =
        dynamic_cast<PlayerController*>(GameManager::Instance->playerController.require());
    if (!player) rim::throwMissingReference("PlayerController");
    player->OnTrigger_DestroyedSmeshCar();

    carBodyNormal->sceneObject().setActive(false);
    carBodySmeshed->sceneObject().setActive(true);
    smeshParticle->setActive(true);
    // Once detached, the effect no longer follows the parked car's transform.
    smeshParticle->transform().setParent(nullptr, true);
    flingTyres();
}

void SmeshCar::raiseAndTintBase() {
    rim::SceneObject& base = *finishBoard->TestBase;
    rim::Transform& t = base.transform();
    // The target is measured from the base's present height, so repeated rises add up: two
    // finished ones lift it by 1.5.
    tweens(runtime()).localMoveY(t, t.localPosition().y + 0.75f, 0.15f).ease(rim::Ease::OutBack);

    float wall = prefs(runtime()).getFloat("MaximumWall");
    // wall / 0.2 is the number of wrecks that fills the ramp. A stored wall of 3.2 gives 16, so
    // with 4 earlier wrecks the ramp is 0.25. With no stored wall, later wrecks divide a positive
    // count by zero, and the infinite result becomes 1 below.
    float ramp = static_cast<float>(finishBoardController->numberOfCarWrecked) / (wall / 0.2f);
    // No stored wall gives 0/0 on the first wreck: start of the ramp, not a NaN colour.
    if (!std::isfinite(ramp)) ramp = ramp > 0 ? 1.0f : 0.0f;
    rim::Renderer* renderer = base.getComponent<rim::Renderer>();
    if (!renderer) rim::throwMissingReference("Renderer");
    rim::MaterialPropertyBlock block;
    // The current block is read first so that other properties already set on it survive when it
    // is written back with the new colour.
    renderer->getPropertyBlock(block);
    block.setColor("_Color", finishBoardController->TextBaseColor.evaluate(ramp));
    renderer->setPropertyBlock(block);
}

void SmeshCar::flingTyres() {
    rim::Runtime& rt = runtime();
    rim::Random& random = rt.random();
    int n = random.range(2, 4);
    for (int i = 0; i < n + 1; ++i) {
        // Each draw is independent, so the same tyre can come up twice and fewer tyres than draws
        // may leave the car.
        int index = random.range(0, static_cast<int>(carTires.size()) - 1);
        rim::Transform& tyre = *rim::at(carTires, index);
        rim::SceneObject& object = tyre.sceneObject();
        // PlayerController::onTriggerEnter has no case for this layer, so a loose tyre sets off
        // none of the player's trigger effects.
        object.setLayer(layers::kFlungTyre);
        auto* sphere = object.addComponent<rim::SphereCollider>();
        sphere->material = matBounchy;
        tyre.setParent(nullptr, true);
        if (!object.getComponent<rim::Rigidbody>())
            rigidbody = object.addComponent<rim::Rigidbody>();
        if (rigidbody) {
            rigidbody->useGravity = true;
            rigidbody->mass = 200;
            rim::Vec3 kick{random.range(-2.0f, 2.0f), random.range(0.5f, 2.0f),
                           random.range(-1.0f, 3.0f)};
            // An impulse changes speed by its size divided by the mass. The upward part of kick is
            // at least 0.5, so a tyre gains at least 0.5 * 1000 / 200 = 2.5 of upward speed.
            rigidbody->addForce(kick * 1000.0f, rim::ForceMode::Impulse);
            rigidbody->addTorque(kick * 7000.0f, rim::ForceMode::Impulse);
        }
        static constexpr rim::HapticPattern kPresets[] = {rim::HapticPattern::MediumImpact,
                                                          rim::HapticPattern::SoftImpact,
                                                          rim::HapticPattern::LightImpact};
        haptic(rt, kPresets[random.range(0, 3)]);
    }
}

}  // namespace game
