/*
 * Blows a wall of bricks apart when the car hits it. The trigger handler turns off the wall's own
 * collider, picks a blast strength from the wheel size, moves the effect to the hit and then gives
 * the listed bricks bodies for the blast to push. chooseStrength leaves its result in appliedPower
 * and appliedUpPower, so it has to run before the brick loop reads them.
 */
#include "game/run/bricks_wall.h"

#include <string>

#include "game/run/run_layers.h"
#include "game/run/run_services.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/services/haptics.h"

namespace game {

RIM_REGISTER(BricksWall, rim::Component, "BricksWall") {
    t.field("colliders", &BricksWall::colliders);
    t.field("radius", &BricksWall::radius);
    t.field("power", &BricksWall::power);
    t.field("upForce", &BricksWall::upForce);
    t.field("breakingVFX", &BricksWall::breakingVFX);
    t.hidden("appliedPower", &BricksWall::appliedPower);
    t.hidden("appliedUpPower", &BricksWall::appliedUpPower);
    t.field("nonScaleDownWall", &BricksWall::nonScaleDownWall);
}

namespace {

// Shortest text that reads back as the same float ("10", "6.6666665").
std::string shortest(float v) {
    return rim::shortestFloatText(v);
}

}  // namespace

void BricksWall::onEnable() {
    breakingVFX->setActive(false);
}

void BricksWall::chooseStrength(float s, float maxWheelSize) {
    // With a maximum of 4.85, wheels from 3.85 up get full strength, from 1.85 up the middle one,
    // and smaller wheels the weakest. For power 10 and upForce 10 that is 10 and 10, about 6.67
    // and 9, or 5 and 8.
    if (s >= maxWheelSize - 1.0f) {
        appliedPower = power;
        appliedUpPower = upForce;
        rim::Log::info("appliedPower: " + shortest(appliedPower));
        rim::Log::info("appliedUpPower: " + shortest(appliedUpPower));
    } else if (s >= maxWheelSize - 3.0f) {
        appliedPower = power - power / 3.0f;
        appliedUpPower = upForce - 1.0f;
    } else {
        appliedPower = power - power * 0.5f;
        appliedUpPower = upForce - 2.0f;
    }
}

void BricksWall::OnTrigger_WallBreakingExplotion(rim::Vec3 hitPosition, rim::Vec3 currentWheelSize,
                                                 float maxWheelSize) {
    rim::Collider* own = getComponent<rim::Collider>();
    if (!own) rim::throwMissingReference("Collider");
    own->setEnabled(false);
    chooseStrength(currentWheelSize.x, maxWheelSize);

    rim::Transform& vfx = breakingVFX->transform();
    breakingVFX->setActive(true);
    rim::Vec3 p = vfx.position();
    // Only x follows the hit; the effect keeps its own height and depth.
    vfx.setPosition({hitPosition.x, p.y, p.z});

    for (const auto& ref : colliders) {
        rim::Collider& brick = *ref;
        rim::SceneObject& object = brick.sceneObject();
        // The walk ends at the first entry on another layer, so the bricks have to come first in
        // the list.
        if (object.layer() != layers::kBrick) break;
        rim::Log::info("Hit applied!!!");
        // A brick that already has a body is passed over, so it is not pushed a second time.
        if (object.getComponent<rim::Rigidbody>()) continue;
        haptic(runtime(), rim::HapticPattern::LightImpact);
        auto* body = object.addComponent<rim::Rigidbody>();
        body->drag = 2;
        body->mass = 5;
        body->addExplosionForce(appliedPower, hitPosition, radius, appliedUpPower);
        object.transform().setParent(nullptr, true);
    }
}

}  // namespace game
