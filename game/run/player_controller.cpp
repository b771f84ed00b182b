/*
 * Keeps the car's wheel size and what depends on it. wheelCurrentScale is the master value: the
 * scale methods change it, write it to the wheels and shift the visual body to match, so all three
 * have to change together. onEnable readies the rigidbody, the effect pool and the starting size.
 * Trigger_ScaleDown fails the level when the size drops below the minimum, whereas the smash path
 * merely stops the car.
 */
#include "game/run/player_controller.h"

#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/single_instance.h"
#include "game/flow/stored_values.h"
#include "game/run/camera_smooth_follow.h"
#include "game/run/run_roles.h"
#include "game/run/run_services.h"
#include "game/run/wheel_size.h"
#include "platform/core/errors.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/vehicle/vehicle_controller.h"

namespace game {

RIM_REGISTER(PlayerController, rim::Component, "PlayerController") {
    t.field("vehicleController", &PlayerController::vehicleController);
    t.field("scaledown_VFX_parant", &PlayerController::scaledown_VFX_parant);
    t.field("scaledown_VFX", &PlayerController::scaledown_VFX);
    t.field("carVisualBody", &PlayerController::carVisualBody);
    t.hidden("wheelCurrentScale", &PlayerController::wheelCurrentScale);
    t.field("wheelsMesh", &PlayerController::wheelsMesh);
    t.field("wheelsColliders", &PlayerController::wheelsColliders);
    t.hidden("rigidbody", &PlayerController::rigidbody);
    t.hidden("lastHitPosition", &PlayerController::lastHitPosition);
    t.hidden("BeginSmash", &PlayerController::BeginSmash);
    t.field("maxWheelSize", &PlayerController::maxWheelSize);
    t.hidden("minWheelSize", &PlayerController::minWheelSize);
    t.hidden("scaledown_VFX_list", &PlayerController::scaledown_VFX_list);
    t.field("boundary", &PlayerController::boundary);
    t.hidden("LevelComplete", &PlayerController::LevelComplete);
    t.field("smashUpgradeParticle", &PlayerController::smashUpgradeParticle);
    t.field("wallUpgradeParticle", &PlayerController::wallUpgradeParticle);
    t.hidden("cameraSmoothFollow", &PlayerController::cameraSmoothFollow);
    t.hidden("listIndex", &PlayerController::listIndex);
    t.hidden("carEndSpeed", &PlayerController::carEndSpeed);
    t.field("carSpeedReducer", &PlayerController::carSpeedReducer);
    t.op("UpgradeWheelScale", &PlayerController::UpgradeWheelScale);
    t.op("Trigger_ScaleUp", &PlayerController::Trigger_ScaleUp);
    t.op("Trigger_ScaleDown", &PlayerController::Trigger_ScaleDown);
    t.op("Trigger_ScaleDown_Smash", &PlayerController::Trigger_ScaleDown_Smash);
    t.op("OnTrigger_DestroyedSmeshCar", &PlayerController::OnTrigger_DestroyedSmeshCar);
    t.op("OnTriggerEnableScaledown_VFX", &PlayerController::OnTriggerEnableScaledown_VFX);
}

void PlayerController::awake() {
    publishLast(Instance, this);
    cameraSmoothFollow = runtime().findObjectOfType<CameraSmoothFollow>();
}

void PlayerController::onEnable() {
    rim::Rigidbody* body = getComponent<rim::Rigidbody>();
    rigidbody = body;
    // A centre of mass two units below the origin makes the car harder to tip over.
    rigidbody->setCenterOfMass({0, -2, 0});
    createEffectPool();
    UpgradeWheelScale();
}

// Makes four hidden copies, one per wheel, for each object tagged WheelDown; 3 breakers give 12
// entries. OnTriggerEnableScaledown_VFX relies on the pool size being a multiple of four.
void PlayerController::createEffectPool() {
    rim::Runtime& rt = runtime();
    size_t breakers = rt.findAllWithTag("WheelDown").size();
    for (size_t i = 0; i < breakers * 4; ++i) {
        rim::SceneObject& copy =
            rt.instantiate(scaledown_VFX->sceneObject(), scaledown_VFX_parant.require());
        copy.setActive(false);
        scaledown_VFX_list.push_back(&copy.transform());
    }
}

// With models false only the colliders change, which leaves the visible wheels to a tween. One
// index serves both lists, so they must share an order and wheelsColliders must not be the
// shorter.
void PlayerController::setWheelScales(float scale, bool models) {
    rim::Vec3 s{scale, scale, scale};
    for (size_t i = 0; i < wheelsMesh.size(); ++i) {
        if (models) wheelsMesh[i]->setLocalScale(s);
        rim::at(wheelsColliders, static_cast<long long>(i))->setLocalScale(s);
    }
}

void PlayerController::moveBody(float localZ) {
    carVisualBody->translate({0, 0, localZ}, rim::Space::Self);
}

// Places the body outright from the scale instead of shifting it, so calling this again after an
// upgrade does not add up offsets.
void PlayerController::UpgradeWheelScale() {
    int level = stored::smashUpLevel(runtime());
    float s = wheel::startingScale(level, maxWheelSize);
    wheelCurrentScale = s;
    carVisualBody->setLocalPosition({0, 0, wheel::bodyLocalZ(s)});
    setWheelScales(s, true);
}

void PlayerController::Trigger_ScaleUp(float scaleUpRate) {
    float step = wheel::growthStep(wheelCurrentScale, scaleUpRate, maxWheelSize);
    // Leaving here, before the status, body and tweens are touched, means a pick-up that brings no
    // growth shows no reaction.
    if (step == 0.0f) return;
    Published<VehicleStatusRole>::require().EmojiStatus(true);
    moveBody(wheel::bodyShift(step));
    wheelCurrentScale += step;
    // The colliders grow at once so that driving uses the new size; the models follow through the
    // tween below.
    setWheelScales(wheelCurrentScale, false);

    rim::Tweens& tw = tweens(runtime());
    rim::Ref<PlayerController> self = this;
    // Growing to 2.0, the models swell to 2.25 and then settle back to 2.0.
    float pop = wheelCurrentScale + 0.25f;
    for (const auto& model : wheelsMesh) {
        rim::Ref<rim::Transform> wheel = model;
        tw.scale(*model, pop, 0.15f).ease(rim::Ease::OutBack).onComplete([self, wheel] {
            if (!self || !wheel) return;
            // The size is read when the tween ends, not when it starts, because another pick-up or
            // a breaker may have changed it in between.
            float now = self->wheelCurrentScale;
            wheel->setLocalScale({now, now, now});
        });
    }
}

void PlayerController::Trigger_ScaleDown(float scaleDownRate) {
    // Once the level has failed, later hits neither shrink the wheels further nor run the failure
    // actions again.
    if (GameManager::Instance->currentGameState == GameManager::GameState::level_failed) return;
    Published<VehicleStatusRole>::require().EmojiStatus(false);
    wheelCurrentScale -= scaleDownRate;
    setWheelScales(wheelCurrentScale, true);
    moveBody(-wheel::bodyShift(scaleDownRate));
    // A size exactly at the minimum still survives. With a minimum of 0.8, a loss of 0.3 from 1.0
    // leaves 0.7 and fails the level.
    if (wheelCurrentScale < minWheelSize) failLevel();
}

void PlayerController::failLevel() {
    rigidbody->setVelocity({});
    GameManager::Instance->Execute_LevelFailedActions();
}

// Takes its step from the wheel size range and the stored smash power instead of a rate from the
// caller. When smashStops holds, the car halts with its size unchanged and the level is not failed
// here.
void PlayerController::Trigger_ScaleDown_Smash() {
    int power = stored::smashPower(runtime());
    if (wheel::smashStops(wheelCurrentScale, minWheelSize)) {
        rigidbody->setVelocity({});
        return;
    }
    float step = wheel::smashStep(maxWheelSize, minWheelSize, power);
    Published<VehicleStatusRole>::require().EmojiStatus(false);
    wheelCurrentScale -= step;
    setWheelScales(wheelCurrentScale, true);
    moveBody(-wheel::bodyShift(step));
}

void PlayerController::OnTrigger_DestroyedSmeshCar() {
    // While BeginSmash is set, further smashed cars leave carEndSpeed alone, so it keeps the
    // forward speed at the first smash.
    if (BeginSmash) return;
    BeginSmash = true;
    carEndSpeed = rigidbody->velocity().z;
}

void PlayerController::OnTriggerEnableScaledown_VFX() {
    // Testing for the wrap once per call is enough because the index moves in fours: with 12
    // entries the calls start at 0, 4, 8 and then 0 again, reusing the oldest effects.
    if (listIndex >= static_cast<int>(scaledown_VFX_list.size())) listIndex = 0;
    for (int k = 0; k < 4; ++k) {
        rim::Transform& entry = *rim::at(scaledown_VFX_list, listIndex);
        // Local positions are copied across, so the effects sit on the wheels only if both parents
        // share the same frame.
        entry.setLocalPosition(rim::at(wheelsMesh, k)->localPosition());
        entry.sceneObject().setActive(true);
        ++listIndex;
    }
}

rim::Routine PlayerController::ReduceBoundary(float limit) {
    while (boundary >= limit) {
        // Each frame closes a share of the remaining gap equal to the frame time, so the narrowing
        // slows down as it nears the limit. From 7 towards 3, a frame of 0.02 seconds moves it by
        // 0.08 to 6.92.
        boundary = rim::mathf::lerp(boundary, limit, time().deltaTime());
        co_await rim::waitFrame();
    }
    // A limit already above the boundary skips the loop and is taken at once.
    boundary = limit;
}

}  // namespace game
