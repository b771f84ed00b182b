/*
 * Sends a target along a curve through marker positions collected from the children of a path
 * object. The positions are copied into paths first, and TriggerMove hands that list to the tween
 * service with the chosen curve, delay and passes. The trigger setting decides which of the
 * lifecycle methods or the trigger operation starts the move.
 */
#include "toolkit/animation/move_path.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/tween/tweens.h"
#include "toolkit/animation/rotate_scale.h"

namespace palvern {

using Self = G_OnAnimMovePath;

RIM_ENUM_NAMES(
    Self::eventType, "eventType",
    ({{"Nothing", 0}, {"OnEnable", 1}, {"OnAwake", 2}, {"OnStart", 3}, {"OnTrigger", 4}}));

RIM_REGISTER(G_OnAnimMovePath, rim::Component, "Palvern.Animations.G_OnAnimMovePath") {
    t.field("selectAnimType", &Self::selectAnimType);
    t.field("selectTriggerEvent", &Self::selectTriggerEvent);
    t.field("target", &Self::target);
    t.field("startPositionObject", &Self::startPositionObject);
    t.field("pathObject", &Self::pathObject);
    t.field("loopCount", &Self::loopCount);
    t.field("animTransitionTime", &Self::animTransitionTime);
    t.field("animDelayTime", &Self::animDelayTime);
    t.hidden("paths", &Self::paths);
    t.op("OnTriggerTargetAnim", &Self::OnTriggerTargetAnim);
    t.op("TriggerMove", &Self::TriggerMove);
}

// Needs pathObject to be set. The result is a snapshot: markers moved afterwards count only once
// the path is read again, which happens on the next enabling.
void G_OnAnimMovePath::readPath() {
    const rim::Transform& path = pathObject->transform();
    // Every child in sibling order, inactive ones included.
    paths.assign(path.childCount(), rim::Vec3{});
    for (size_t i = 0; i < path.childCount(); ++i) {
        const rim::Transform& marker = *path.child(i);
        rim::Log::info(marker.sceneObject().name());
        paths[i] = marker.position();
    }
}

void G_OnAnimMovePath::awake() {
    if (selectTriggerEvent != eventType::OnAwake) return;
    // TriggerMove uses whatever paths holds, so this mode has to fill it here rather than rely on
    // the read in onEnable.
    readPath();
    TriggerMove();
}

void G_OnAnimMovePath::onEnable() {
    // Read whatever the trigger setting is, because the OnStart and OnTrigger modes launch later
    // without reading the path themselves.
    readPath();
    if (selectTriggerEvent == eventType::OnEnable) TriggerMove();
}

void G_OnAnimMovePath::start() {
    if (selectTriggerEvent == eventType::OnStart) TriggerMove();
}

void G_OnAnimMovePath::OnTriggerTargetAnim() {
    if (selectTriggerEvent == eventType::OnTrigger) TriggerMove();
}

void G_OnAnimMovePath::TriggerMove() {
    rim::SceneObject* t = target.get();
    if (!t || selectAnimType < 1 || selectAnimType > 34) return;
    // Dereferenced without a test because the range check above admits only 1 to 34. Widening that
    // range requires curvePlay to know the added numbers.
    const quorvel::CurvePlay curve = *quorvel::curvePlay(selectAnimType);
    // The markers' world positions are taken as the target's local ones (shared frame).
    // Fewer than four markers: the service logs that a path needs four and launches nothing.
    quorvel::tweensOf(*this)
        .path(t->transform(), paths, animTransitionTime, rim::PathSpace::Local)
        .delay(animDelayTime)
        .ease(curve.ease)
        .loops(quorvel::passesOf(loopCount), rim::LoopType::Restart);
}

}  // namespace palvern
