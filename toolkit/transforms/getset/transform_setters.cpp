/*
 * Registers the one-shot setters for position, rotation and scale and implements the two-stage
 * path they share. An OnTrigger method checks the event selector and schedules TriggerSetValue by
 * name after the delay. TriggerSetValue then looks up the target, picks the input and writes the
 * transform. Because objects and values are read in that second stage, changes made during the
 * delay count. A missing target or an unselected option leaves the transform as it was.
 */
#include "toolkit/transforms/getset/transform_setters.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
// Shared by the four scheduling classes and spelled like the op each of them registers, so a
// rename has to change the constant, the ops and the methods together.
constexpr const char* kSet = "TriggerSetValue";

using PositionType = G_AddSetPosition::SetPositionType;
using PositionInput = G_AddSetPosition::PositionInputType;

// Both position setters end here. Under an unrotated, unscaled parent at x = 10, a p with x = 1
// lands at world x = 1 as a world position and at world x = 11 as a local one. Nothing writes no
// position.
void placeAt(rim::Transform& t, PositionType type, rim::Vec3 p) {
    if (type == PositionType::WorldPosition)
        t.setPosition(p);
    else if (type == PositionType::LocalPosition)
        t.setLocalPosition(p);
}
}  // namespace

// G_AddSetPosition2D and G_AddSetScale alias enums of G_AddSetPosition, so they have no name
// tables of their own, and a change to these values reaches them too.
RIM_ENUM_NAMES(G_AddSetPosition::TimerEvent, "TimerEvent", ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddSetPosition::SetPositionType, "SetPositionType",
               ({{"Nothing", 0}, {"WorldPosition", 1}, {"LocalPosition", 2}}));
RIM_ENUM_NAMES(G_AddSetPosition::PositionInputType, "PositionInputType",
               ({{"Nothing", 0}, {"UseValue", 1}, {"UseTarget", 2}}));
// Rotation declares its own enums instead of aliasing the position ones, so its tables are kept
// separately.
RIM_ENUM_NAMES(G_AddSetRotation::TriggerEvent, "TriggerEvent",
               ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddSetRotation::SetRotationType, "SetRotationType",
               ({{"Nothing", 0}, {"WorldRotation", 1}, {"LocalRotation", 2}}));
RIM_ENUM_NAMES(G_AddSetRotation::RotationInputType, "RotationInputType",
               ({{"Nothing", 0}, {"UseValue", 1}, {"UseTarget", 2}}));
RIM_ENUM_NAMES(G_AddSetPointToPercentage::TriggerEvent, "TriggerEvent",
               ({{"Nothing", 0}, {"OnUpdate", 1}}));

RIM_REGISTER(G_AddSetPosition, rim::Component, "Quorvel.GetSet.G_AddSetPosition") {
    t.field("selectTriggerEvent", &G_AddSetPosition::selectTriggerEvent);
    t.field("delayTime", &G_AddSetPosition::delayTime);
    t.field("target", &G_AddSetPosition::target);
    t.field("selectSetPositionType", &G_AddSetPosition::selectSetPositionType);
    t.field("selectPositionInputType", &G_AddSetPosition::selectPositionInputType);
    t.field("newValue", &G_AddSetPosition::newValue);
    t.field("targetObject", &G_AddSetPosition::targetObject);
    t.field("offset", &G_AddSetPosition::offset);
    t.op("OnTriggerSetPosition", &G_AddSetPosition::OnTriggerSetPosition);
    t.op("TriggerSetValue", &G_AddSetPosition::TriggerSetValue);
}
RIM_REGISTER(G_AddSetPosition2D, rim::Component, "Quorvel.GetSet.G_AddSetPosition2D") {
    t.field("selectTriggerEvent", &G_AddSetPosition2D::selectTriggerEvent);
    t.field("delayTime", &G_AddSetPosition2D::delayTime);
    t.field("target", &G_AddSetPosition2D::target);
    t.field("selectSetPositionType", &G_AddSetPosition2D::selectSetPositionType);
    t.field("selectPositionInputType", &G_AddSetPosition2D::selectPositionInputType);
    t.field("newValue", &G_AddSetPosition2D::newValue);
    t.field("targetObject", &G_AddSetPosition2D::targetObject);
    t.op("OnTriggerSetPosition", &G_AddSetPosition2D::OnTriggerSetPosition);
    t.op("TriggerSetValue", &G_AddSetPosition2D::TriggerSetValue);
}
RIM_REGISTER(G_AddSetRotation, rim::Component, "Quorvel.GetSet.G_AddSetRotation") {
    t.field("selectTriggerEvent", &G_AddSetRotation::selectTriggerEvent);
    t.field("delayTime", &G_AddSetRotation::delayTime);
    t.field("target", &G_AddSetRotation::target);
    t.field("selectSetRotationType", &G_AddSetRotation::selectSetRotationType);
    t.field("selectRotationInputType", &G_AddSetRotation::selectRotationInputType);
    t.field("newValue", &G_AddSetRotation::newValue);
    t.field("targetObject", &G_AddSetRotation::targetObject);
    t.op("OnTriggerSetRotation", &G_AddSetRotation::OnTriggerSetRotation);
    t.op("TriggerSetValue", &G_AddSetRotation::TriggerSetValue);
}
RIM_REGISTER(G_AddSetScale, rim::Component, "Quorvel.GetSet.G_AddSetScale") {
    t.field("selectTriggerEvent", &G_AddSetScale::selectTriggerEvent);
    t.field("delayTime", &G_AddSetScale::delayTime);
    t.field("target", &G_AddSetScale::target);
    t.field("newValue", &G_AddSetScale::newValue);
    t.op("OnTriggerSetScale", &G_AddSetScale::OnTriggerSetScale);
    t.op("TriggerSetValue", &G_AddSetScale::TriggerSetValue);
}
// An empty body still registers the type under its name, with no fields or ops.
RIM_REGISTER(G_AddSetAngle, rim::Component, "Quorvel.GetSet.G_AddSetAngle") {}
RIM_REGISTER(G_AddSetTransfrom, rim::Component, "Quorvel.GetSet.G_AddSetTransfrom") {}
RIM_REGISTER(G_AddSetPointToPercentage, rim::Component,
             "Quorvel.GetSet.G_AddSetPointToPercentage") {
    t.field("selectTriggerEvent", &G_AddSetPointToPercentage::selectTriggerEvent);
    t.field("lerpTime", &G_AddSetPointToPercentage::lerpTime);
    t.field("minValue", &G_AddSetPointToPercentage::minValue);
    t.field("maxValue", &G_AddSetPointToPercentage::maxValue);
}

// ---- G_AddSetPosition ----

void G_AddSetPosition::OnTriggerSetPosition() {
    // Calls made while one is pending are dropped and do not extend the wait: with a delay of 0.1,
    // calls at 0 and 0.05 s lead to a single set at about 0.1 s.
    if (selectTriggerEvent == TimerEvent::OnTrigger) scheduleUnlessPending(*this, kSet, delayTime);
}

// Does not look at selectTriggerEvent, so calling this op directly sets the position at once, even
// when the selector is Nothing.
void G_AddSetPosition::TriggerSetValue() {
    rim::SceneObject* t = target.get();
    // The target is checked here rather than when scheduling, since it may change or disappear
    // during the delay.
    if (!t || selectSetPositionType == SetPositionType::Nothing) return;
    if (selectPositionInputType == PositionInputType::UseValue) {
        // The offset is added per axis before the space is chosen, so it counts in world or local
        // units along with the value: (1, 2, 3) with offset (0, 5, 0) gives (1, 7, 3).
        placeAt(t->transform(), selectSetPositionType, newValue.Value() + offset.Value());
    } else if (selectPositionInputType == PositionInputType::UseTarget) {
        // The other object's world position, even as a local position.
        if (rim::SceneObject* from = targetObject.get())
            placeAt(t->transform(), selectSetPositionType,
                    from->transform().position() + offset.Value());
    }
}

// ---- G_AddSetPosition2D ----

void G_AddSetPosition2D::OnTriggerSetPosition() {
    if (selectTriggerEvent == TimerEvent::OnTrigger) scheduleUnlessPending(*this, kSet, delayTime);
}

void G_AddSetPosition2D::TriggerSetValue() {
    rim::SceneObject* t = target.get();
    if (!t || selectSetPositionType == SetPositionType::Nothing) return;
    if (selectPositionInputType == PositionInputType::UseValue) {
        rim::Vec2 v = newValue.Value();
        // With LocalPosition the zero is relative to the parent, so the world z can still differ
        // from 0.
        placeAt(t->transform(), selectSetPositionType, {v.x, v.y, 0});
    } else if (selectPositionInputType == PositionInputType::UseTarget) {
        // Copies the full world position, so here z comes from the other object instead of being
        // 0. A missing object leaves the target in place.
        if (rim::SceneObject* from = targetObject.get())
            placeAt(t->transform(), selectSetPositionType, from->transform().position());
    }
}

// ---- G_AddSetRotation ----

void G_AddSetRotation::OnTriggerSetRotation() {
    // Same gate as the position setters: any selector other than OnTrigger ignores the call.
    if (selectTriggerEvent == TriggerEvent::OnTrigger)
        scheduleUnlessPending(*this, kSet, delayTime);
}

void G_AddSetRotation::TriggerSetValue() {
    rim::SceneObject* t = target.get();
    if (!t) return;
    rim::Transform& tr = t->transform();
    // At most one of these flags is true. With Nothing selected both are false, and the branches
    // below write nothing.
    const bool world = selectSetRotationType == SetRotationType::WorldRotation;
    const bool local = selectSetRotationType == SetRotationType::LocalRotation;
    if (selectRotationInputType == RotationInputType::UseValue) {
        // Value input is given as Euler angles, while the target branch below copies a rotation
        // directly and needs no conversion through angles.
        if (world) tr.setEulerAngles(newValue.Value());
        if (local) tr.setLocalEulerAngles(newValue.Value());
    } else if (selectRotationInputType == RotationInputType::UseTarget) {
        rim::SceneObject* from = targetObject.get();
        if (!from) return;
        if (world) tr.setRotation(from->transform().rotation());
        // Takes the source's local rotation, unlike the position setters, which use its world
        // position for both spaces. If the two parents are turned differently, the objects match
        // relative to their parents but face different ways in the world.
        if (local) tr.setLocalRotation(from->transform().localRotation());
    }
}

// ---- G_AddSetScale ----

void G_AddSetScale::OnTriggerSetScale() {
    if (selectTriggerEvent == TimerEvent::OnTrigger) scheduleUnlessPending(*this, kSet, delayTime);
}

// Has no space or input selector: the value replaces the local scale, and parents still multiply
// it. A scale of 2 under a parent scaled by 3 appears as 6.
void G_AddSetScale::TriggerSetValue() {
    if (rim::SceneObject* t = target.get()) t->transform().setLocalScale(newValue.Value());
}

}  // namespace quorvel
