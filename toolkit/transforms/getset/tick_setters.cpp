/*
 * Registers five components and implements their behaviour: four rewrite a transform on every
 * update, and one sets its object's layer in awake. State captured early feeds the later ticks:
 * onEnable resolves the look-at target and records the starting angle for easing, while awake
 * records the parallax origin and sprite width. Each update then combines that stored state with
 * inputs read afresh, so edits to the referenced values show on the next tick. The look-at, easing
 * and rotation components skip the tick when their target is missing.
 */
#include "toolkit/transforms/getset/tick_setters.h"

#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/render/sprite_renderer.h"
#include "toolkit/core/variables/enum_flags.h"

namespace quorvel {

// These pairs repeat the numeric values declared in the header, so a changed or added enumerator
// has to be edited in both places.
RIM_ENUM_NAMES(G_AddSetLookAtTarget::targetType, "targetType",
               ({{"Nothing", 0}, {"UseTag", 1}, {"UseObject", 2}}));
RIM_ENUM_NAMES(G_AddSetLerpAngle::TriggerEvent, "TriggerEvent",
               ({{"Nothing", 0}, {"OnUpdate", 1}}));
RIM_ENUM_NAMES(G_AddSetLerpAngle::VariableType, "VariableType",
               ({{"Nothing", 0}, {"SingleVariable", 1}, {"SeperateVariable", 2}}));
RIM_ENUM_NAMES(G_AddSetRotationRepeat::RotatoinDirection, "RotatoinDirection",
               ({{"Nothing", 0}, {"DirectionX", 1}, {"DirectionY", 2}, {"DirectionZ", 3}}));

RIM_REGISTER(G_AddSetLookAtTarget, rim::Component, "Quorvel.GetSet.G_AddSetLookAtTarget") {
    t.field("target", &G_AddSetLookAtTarget::target);
    t.field("selectTargetType", &G_AddSetLookAtTarget::selectTargetType);
    t.field("targetObject", &G_AddSetLookAtTarget::targetObject);
    t.field("targetTag", &G_AddSetLookAtTarget::targetTag);
    // Worked out by onEnable from the selector and its input, so it is registered apart from the
    // fields that configure the component.
    t.hidden("targetToLookAt", &G_AddSetLookAtTarget::targetToLookAt);
}
RIM_REGISTER(G_AddSetLerpAngle, rim::Component, "Quorvel.GetSet.G_AddSetLerpAngle") {
    t.field("selectTriggerEvent", &G_AddSetLerpAngle::selectTriggerEvent);
    t.field("transitionTime", &G_AddSetLerpAngle::transitionTime);
    t.field("target", &G_AddSetLerpAngle::target);
    t.field("selectInputVariable", &G_AddSetLerpAngle::selectInputVariable);
    t.field("targetAngle", &G_AddSetLerpAngle::targetAngle);
    t.field("targetAngleX", &G_AddSetLerpAngle::targetAngleX);
    t.field("targetAngleY", &G_AddSetLerpAngle::targetAngleY);
    t.field("targetAngleZ", &G_AddSetLerpAngle::targetAngleZ);
    t.hidden("currentAngle", &G_AddSetLerpAngle::currentAngle);
}
RIM_REGISTER(G_AddSetRotationRepeat, rim::Component, "Quorvel.GetSet.G_AddSetRotationRepeat") {
    t.field("target", &G_AddSetRotationRepeat::target);
    t.field("rotationSmooth", &G_AddSetRotationRepeat::rotationSmooth);
    t.field("selectRotatoinDirection", &G_AddSetRotationRepeat::selectRotatoinDirection);
}
RIM_REGISTER(G_AddSetParallax_2D, rim::Component, "Quorvel.GetSet.G_AddSetParallax_2D") {
    t.field("target", &G_AddSetParallax_2D::target);
    t.field("mainCam", &G_AddSetParallax_2D::mainCam);
    t.field("parallaxEffect", &G_AddSetParallax_2D::parallaxEffect);
    t.hidden("startPosition", &G_AddSetParallax_2D::startPosition);
    t.hidden("targetLength", &G_AddSetParallax_2D::targetLength);
}
RIM_REGISTER(G_AddSetLayaring, rim::Component, "Quorvel.GetSet.G_AddSetLayaring") {
    t.field("selectLayer", &G_AddSetLayaring::selectLayer);
}

// ---- G_AddSetLookAtTarget ----

void G_AddSetLookAtTarget::onEnable() {
    // Nothing found keeps the target resolved before.
    if (selectTargetType == targetType::UseObject) {
        if (rim::SceneObject* o = targetObject.get()) targetToLookAt = &o->transform();
    } else if (selectTargetType == targetType::UseTag) {
        const std::string& tag = targetTag.Value();
        // An empty tag counts as nothing found and skips the scene search.
        if (rim::SceneObject* o = tag.empty() ? nullptr : runtime().findWithTag(tag))
            targetToLookAt = &o->transform();
    }
}

// Reads the position each tick, so a moving object is followed, but the tag is not searched again
// until the next onEnable.
void G_AddSetLookAtTarget::update() {
    rim::SceneObject* t = target.get();
    rim::Transform* at = targetToLookAt.get();
    if (t && at) t->transform().lookAt(at->position(), rim::Vec3::up());
}

// ---- G_AddSetLerpAngle ----

void G_AddSetLerpAngle::onEnable() {
    // Easing starts from the pose the target has now. Without this, the first update would snap it
    // to whatever angle was stored before.
    if (rim::SceneObject* t = target.get()) currentAngle = t->transform().eulerAngles();
}

void G_AddSetLerpAngle::update() {
    if (selectTriggerEvent != TriggerEvent::OnUpdate) return;
    rim::SceneObject* t = target.get();
    if (!t) return;
    // The share of the remaining gap closed in this tick. With transitionTime 5 and a 0.02 s frame
    // it is 0.1, so an axis going from 0 to 90 reaches 9, then 17.1, slowing as it nears the goal.
    // A transitionTime of 0 gives no movement.
    const float f = transitionTime * time().deltaTime();
    if (selectInputVariable == VariableType::SingleVariable) {
        rim::Vec3 goal = targetAngle.Value();
        // Eases the stored angle rather than one read back from the transform, so the result does
        // not depend on how the engine converts a rotation to Euler angles.
        for (int i = 0; i < 3; ++i)
            currentAngle[i] = rim::mathf::lerpAngle(currentAngle[i], goal[i], f);
    } else if (selectInputVariable == VariableType::SeperateVariable) {
        const float goal[3] = {targetAngleX.Value(), targetAngleY.Value(), targetAngleZ.Value()};
        for (int i = 0; i < 3; ++i)
            currentAngle[i] = rim::mathf::lerpAngle(currentAngle[i], goal[i], f);
    }
    // Also runs when no input variable is selected, which holds the target at the angle stored by
    // onEnable.
    t->transform().setEulerAngles(currentAngle);
}

// ---- G_AddSetRotationRepeat ----

void G_AddSetRotationRepeat::update() {
    rim::SceneObject* t = target.get();
    if (!t) return;
    rim::Vec3 axis;
    switch (selectRotatoinDirection) {
        case RotatoinDirection::DirectionX:
            axis = {1, 0, 0};
            break;
        case RotatoinDirection::DirectionY:
            axis = {0, 1, 0};
            break;
        case RotatoinDirection::DirectionZ:
            // The negative axis makes a positive step turn the opposite way around z from what +z
            // would give.
            axis = {0, 0, -1};
            break;
        default:
            return;
    }
    // A step per frame, not scaled by the frame time: the swing widens with the frame rate.
    const float step = std::cos(time().timeSinceLevelLoad()) * rotationSmooth.Value();
    // Steps add up on the object's own axis. With rotationSmooth 2 the step is 2 at level load, 0
    // after about 1.57 s, then negative, which turns the object back.
    t->transform().rotate(axis * step, rim::Space::Self);
}

// ---- G_AddSetParallax_2D ----

void G_AddSetParallax_2D::awake() {
    startPosition = target->transform().position().x;
    auto* sprite = getComponent<rim::SpriteRenderer>();
    if (!sprite) rim::throwMissingReference("SpriteRenderer");
    // Serves as the margin on both sides of startPosition in update, so it must be set before the
    // first tick.
    targetLength = sprite->bounds().size().x;
}

void G_AddSetParallax_2D::update() {
    const float c = mainCam->transform().position().x;
    const float p = parallaxEffect.Value();
    rim::Transform& t = target->transform();
    rim::Vec3 pos = t.position();
    t.setPosition({startPosition + c * p, pos.y, pos.z});
    // The strip sits at startPosition + c * p, so r - startPosition is the camera's distance from
    // it.
    const float r = c * (1 - p);
    // With start 0, width 10 and p 0.5, a camera at 22 gives r = 11, so the start becomes 20. The
    // strip, placed at 11 in this tick, moves to 31 on the next. One jump is made per tick, so a
    // long camera leap takes several ticks to catch up.
    if (r > startPosition + targetLength)
        startPosition += 2 * targetLength;
    else if (r < startPosition - targetLength)
        startPosition -= 2 * targetLength;
}

// ---- G_AddSetLayaring ----

int G_AddSetLayaring::GetSelectedLayerIndex(int bitmask) {
    // For example, mask 20 has bits 2 and 4 set and gives layer 4.
    return GetSingleLayerIndex(bitmask);
}

void G_AddSetLayaring::awake() {
    // Runs once, so changing selectLayer afterwards does not move the object to another layer.
    sceneObject().setLayer(GetSelectedLayerIndex(selectLayer));
}

}  // namespace quorvel
