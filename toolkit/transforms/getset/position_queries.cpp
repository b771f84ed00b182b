/*
 * Copies positions and rotations of scene objects into variables. The position and rotation
 * queries wait out a delay after their trigger, then find the source object by tag or by direct
 * reference and write the chosen world or local value. The list query works without a delay: it
 * takes a marker's world position, in order or at random, at the one moment its settings select.
 * Linear picking carries a counter from call to call.
 */
#include "toolkit/transforms/getset/position_queries.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
// Names the method to run after the delay. Both query components register a TriggerGetValue, so a
// rename has to reach both registrations and this string.
constexpr const char* kGet = "TriggerGetValue";

using Input = G_AddGetPosition::PositionInputType;

// The object a position or rotation query reads, or null.
rim::SceneObject* sourceOf(const rim::Component& c, Input input, const Reference_String& tag,
                           const rim::Ref<rim::SceneObject>& object) {
    // Searches by tag on every run and stores nothing, so successive queries may read different
    // objects.
    if (input == Input::UseTag) return c.runtime().findWithTag(tag.Value());
    if (input == Input::UseTarget) return object.get();
    return nullptr;
}
}  // namespace

RIM_ENUM_NAMES(G_AddGetPosition::TimerEvent, "TimerEvent", ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddGetPosition::SetPositionType, "SetPositionType",
               ({{"Nothing", 0}, {"WorldPosition", 1}, {"LocalPosition", 2}}));
RIM_ENUM_NAMES(G_AddGetPosition::PositionInputType, "PositionInputType",
               ({{"Nothing", 0}, {"UseTag", 1}, {"UseTarget", 2}}));
// Registered under the same name as the position query's list, though its options are rotations.
RIM_ENUM_NAMES(G_AddGetRotation::SetPositionType, "SetPositionType",
               ({{"Nothing", 0}, {"WorldRotation", 1}, {"LocalRotation", 2}}));
RIM_ENUM_NAMES(
    G_AddGetPositionFromList::CreateEventType, "CreateEventType",
    ({{"Nothing", 0}, {"OnEnable", 1}, {"OnAwake", 2}, {"OnStart", 3}, {"OnTrigger", 4}}));
RIM_ENUM_NAMES(G_AddGetPositionFromList::PositionIndex, "PositionIndex",
               ({{"Nothing", 0}, {"LinearPosition", 1}, {"RandomPosition", 2}}));

RIM_REGISTER(G_AddGetPosition, rim::Component, "Quorvel.GetSet.G_AddGetPosition") {
    t.field("selectTriggerEvent", &G_AddGetPosition::selectTriggerEvent);
    t.field("selectGetPositionType", &G_AddGetPosition::selectGetPositionType);
    t.field("delayTime", &G_AddGetPosition::delayTime);
    t.field("targetVariable", &G_AddGetPosition::targetVariable);
    t.field("selectPositionInputType", &G_AddGetPosition::selectPositionInputType);
    t.field("targetTag", &G_AddGetPosition::targetTag);
    t.field("targetObject", &G_AddGetPosition::targetObject);
    t.op("OnTriggerGetPosition", &G_AddGetPosition::OnTriggerGetPosition);
    t.op("TriggerGetValue", &G_AddGetPosition::TriggerGetValue);
}
RIM_REGISTER(G_AddGetRotation, rim::Component, "Quorvel.GetSet.G_AddGetRotation") {
    t.field("selectTriggerEvent", &G_AddGetRotation::selectTriggerEvent);
    t.field("selectGetRotationType", &G_AddGetRotation::selectGetRotationType);
    t.field("delayTime", &G_AddGetRotation::delayTime);
    t.field("targetVariable", &G_AddGetRotation::targetVariable);
    t.field("selectPositionInputType", &G_AddGetRotation::selectPositionInputType);
    t.field("targetTag", &G_AddGetRotation::targetTag);
    t.field("targetObject", &G_AddGetRotation::targetObject);
    t.op("OnTriggerGetRotation", &G_AddGetRotation::OnTriggerGetRotation);
    t.op("TriggerGetValue", &G_AddGetRotation::TriggerGetValue);
}
// Registers the type with no fields or operations.
RIM_REGISTER(G_AddGetPositionTarget, rim::Component, "Quorvel.GetSet.G_AddGetPositionTarget") {}
RIM_REGISTER(G_AddGetPositionFromList, rim::Component, "Quorvel.GetSet.G_AddGetPositionFromList") {
    t.field("selectEventType", &G_AddGetPositionFromList::selectEventType);
    t.field("selectPositionType", &G_AddGetPositionFromList::selectPositionType);
    t.field("newPosition", &G_AddGetPositionFromList::newPosition);
    t.field("targetPositionList", &G_AddGetPositionFromList::targetPositionList);
    // Registered as hidden, unlike the settings above, because it is running state: the next index
    // for linear picking.
    t.hidden("indexCounter", &G_AddGetPositionFromList::indexCounter);
    t.op("OnTriggerGetNewPosition", &G_AddGetPositionFromList::OnTriggerGetNewPosition);
    t.op("TriggerSetNewPosition", &G_AddGetPositionFromList::TriggerSetNewPosition);
}

// ---- G_AddGetPosition ----

void G_AddGetPosition::OnTriggerGetPosition() {
    // Only the OnTrigger setting reacts. Calls made while one is waiting are absorbed, and the
    // value is read when the delay ends, so it shows where the source is then and not where it was
    // at the call.
    if (selectTriggerEvent == TimerEvent::OnTrigger) scheduleUnlessPending(*this, kGet, delayTime);
}

// Also registered as an operation, so it can be called directly; that way skips both the delay and
// the selectTriggerEvent check.
void G_AddGetPosition::TriggerGetValue() {
    Var_Vector3* out = targetVariable.get();
    if (!out) return;
    rim::SceneObject* from = sourceOf(*this, selectPositionInputType, targetTag, targetObject);
    if (!from) return;
    // World and local differ once the source has a parent: a local (1, 0, 0) under an unrotated,
    // unscaled parent at (10, 0, 0) reads as (11, 0, 0) in world space. With Nothing selected the
    // variable is left as it was.
    if (selectGetPositionType == SetPositionType::WorldPosition)
        out->Value = from->transform().position();
    else if (selectGetPositionType == SetPositionType::LocalPosition)
        out->Value = from->transform().localPosition();
}

// ---- G_AddGetRotation ----

void G_AddGetRotation::OnTriggerGetRotation() {
    if (selectTriggerEvent == TimerEvent::OnTrigger) scheduleUnlessPending(*this, kGet, delayTime);
}

void G_AddGetRotation::TriggerGetValue() {
    Var_Vector3* out = targetVariable.get();
    if (!out) return;
    // Chooses its source by the same rules as the position query, through the shared helper.
    rim::SceneObject* from = sourceOf(*this, selectPositionInputType, targetTag, targetObject);
    if (!from) return;
    // Stores the rotation as three Euler angles, which fit the Vector3 variable where a quaternion
    // would not.
    if (selectGetRotationType == SetPositionType::WorldRotation)
        out->Value = from->transform().eulerAngles();
    else if (selectGetRotationType == SetPositionType::LocalRotation)
        out->Value = from->transform().localEulerAngles();
}

// ---- G_AddGetPositionFromList ----

void G_AddGetPositionFromList::awake() {
    // The three lifecycle hooks and the trigger each test for their own setting, so at most one of
    // them is live for a given selectEventType.
    if (selectEventType == CreateEventType::OnAwake) TriggerSetNewPosition();
}
void G_AddGetPositionFromList::onEnable() {
    // Runs on every enable, so switching the component off and on again takes another position
    // and, in linear mode, moves one marker further.
    if (selectEventType == CreateEventType::OnEnable) TriggerSetNewPosition();
}
void G_AddGetPositionFromList::start() {
    if (selectEventType == CreateEventType::OnStart) TriggerSetNewPosition();
}
void G_AddGetPositionFromList::OnTriggerGetNewPosition() {
    if (selectEventType == CreateEventType::OnTrigger) TriggerSetNewPosition();
}

void G_AddGetPositionFromList::TriggerSetNewPosition() {
    // Past the last marker (or an empty list) the checked access raises, and the call is
    // abandoned and logged.
    if (selectPositionType == PositionIndex::RandomPosition) {
        const int n = static_cast<int>(targetPositionList.size());
        // The upper bound is exclusive: three markers give an index of 0, 1 or 2.
        const int i = runtime().random().range(0, n);
        // With an empty list the index is forced to 0, so the checked access is what fails,
        // whatever the draw returned.
        newPosition.SetValue(rim::at(targetPositionList, n > 0 ? i : 0)->transform().position());
    } else if (selectPositionType == PositionIndex::LinearPosition) {
        // The access comes before the increment, so a failed call leaves the counter alone. With
        // three markers the calls read 0, 1 and 2; the fourth fails at index 3, and so do later
        // ones while the list stays that long, since the counter never wraps.
        newPosition.SetValue(rim::at(targetPositionList, indexCounter)->transform().position());
        ++indexCounter;
    }
}

}  // namespace quorvel
