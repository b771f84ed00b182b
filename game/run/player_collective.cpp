/*
 * Spins a pick-up while it waits and plays its exit once it is taken. onEnable starts the endless
 * spin and hides the burst effect; OnTriggerDetectedPlayerHit picks haptics and effects by type,
 * turns the collider off and hands over to flyAway. The hit does not apply any growth:
 * scaleUpValue only reports the amount.
 */
#include "game/run/player_collective.h"

#include "game/run/run_services.h"
#include "game/run/scaleup_count.h"
#include "platform/core/errors.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/services/haptics.h"
#include "platform/tween/tweens.h"

namespace game {

RIM_ENUM_NAMES(CollectiveType, "CollectiveType",
               ({{"Nothing", 0}, {"NormalWheel", 1}, {"PowerWheel", 2}, {"Money", 3}}));

RIM_REGISTER(PlayerCollective, rim::Component, "PlayerCollective") {
    t.field("targetBody", &PlayerCollective::targetBody);
    t.field("selectCollectiveType", &PlayerCollective::selectCollectiveType);
    t.field("animRotationTime", &PlayerCollective::animRotationTime);
    t.field("base_VFX", &PlayerCollective::base_VFX);
    t.field("brust_VFX", &PlayerCollective::brust_VFX);
    t.op("OnTriggerDetectedPlayerHit", &PlayerCollective::OnTriggerDetectedPlayerHit);
}

// Money and Nothing report 0. The "+1" and "+5" shown on a hit are fixed texts, not derived from
// these values.
float PlayerCollective::scaleUpValue() const {
    switch (selectCollectiveType) {
        case CollectiveType::NormalWheel:
            return 0.4f;
        case CollectiveType::PowerWheel:
            return 1.5f;
        default:
            return 0.0f;
    }
}

void PlayerCollective::onEnable() {
    if (targetBody) {
        // Each loop adds 360 degrees to where the last one ended, and the linear ease keeps the
        // speed even, so the seam between turns does not show. The default 3 s per turn is 120
        // degrees per second.
        tweens(runtime())
            .localRotate(*targetBody, {0, 360, 0}, animRotationTime, rim::RotateMode::LocalAxisAdd)
            .ease(rim::Ease::Linear)
            .loops(rim::kEndless, rim::LoopType::Incremental);
    }
    if (brust_VFX) brust_VFX->setActive(false);
}

void PlayerCollective::OnTriggerDetectedPlayerHit() {
    rim::Runtime& rt = runtime();
    switch (selectCollectiveType) {
        case CollectiveType::NormalWheel:
            haptic(rt, rim::HapticPattern::LightImpact);
            ScaleupCount::Instance->OnTrigger_EnableNumber("+1");
            break;
        case CollectiveType::PowerWheel:
            haptic(rt, rim::HapticPattern::MediumImpact);
            if (base_VFX) base_VFX->setActive(false);
            ScaleupCount::Instance->OnTrigger_EnableNumber("+5");
            break;
        case CollectiveType::Money:
            haptic(rt, rim::HapticPattern::LightImpact);
            haptic(rt, rim::HapticPattern::MediumImpact);
            if (brust_VFX) brust_VFX->setActive(true);
            if (base_VFX) base_VFX->setActive(false);
            break;
        case CollectiveType::Nothing:
            break;
    }
    rim::Collider* own = getComponent<rim::Collider>();
    if (!own) rim::throwMissingReference("Collider");
    // Turned off before the flight, so the rising pick-up cannot be hit and counted a second time.
    own->setEnabled(false);
    flyAway();
}

void PlayerCollective::flyAway() {
    rim::Tweens& tw = tweens(runtime());
    rim::Transform& t = transform();
    rim::Ref<rim::Transform> self = &t;
    rim::Runtime* rt = &runtime();
    // The rise takes 0.2 s, then a 0.05 s pause and a 0.15 s shrink, about 0.4 s in all. The
    // object is left at scale zero, not destroyed.
    tw.move(t, t.position() + rim::Vec3{0, 7, 0}, 0.2f)
        .ease(rim::Ease::InSine)
        .onComplete([self, rt, &tw] {
            // The pick-up may have been destroyed during the rise, so the ref is tested before the
            // shrink starts on it.
            if (!self) return;
            tw.scale(*self, 0.0f, 0.15f).ease(rim::Ease::OutSine).delay(0.05f);
            haptic(*rt, rim::HapticPattern::LightImpact);
        });
}

}  // namespace game
