/*
 * Switches lists of scene objects on or off after a delay and invokes an ActionList along with it.
 * The OnTrigger method of each component only schedules a call by name; the method of that name
 * does the work, so the list, the mode and the index are read when the delay has run out. The
 * reset operations work in the opposite direction, at once and without the ActionList.
 */
#include "toolkit/core/timers/activation.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
// Empty or destroyed entries and objects already active are passed over. The loop goes by index
// and reads the size on each pass, so a list that changes while setActive runs leaves no stale
// iterator behind.
void activateInactive(const std::vector<rim::Ref<rim::SceneObject>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (rim::SceneObject* o = list[i].get(); o && !o->activeInHierarchy()) o->setActive(true);
}
void deactivateActive(const std::vector<rim::Ref<rim::SceneObject>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (rim::SceneObject* o = list[i].get(); o && o->activeInHierarchy()) o->setActive(false);
}
}  // namespace

RIM_ENUM_NAMES(
    G_AddSetActive::ActivateType, "ActivateType",
    ({{"Nothing", 0}, {"ActivateAll", 1}, {"ActivateOneByOne", 2}, {"ActivateByIndex", 3}}));
RIM_ENUM_NAMES(G_AddSetDeactive::TimerEvent, "TimerEvent", ({{"Nothing", 0}, {"OnTrigger", 1}}));

RIM_REGISTER(G_AddSetActive, rim::Component, "Quorvel.GetSet.G_AddSetActive") {
    t.field("selectActivateType", &G_AddSetActive::selectActivateType);
    t.field("targetIndex", &G_AddSetActive::targetIndex);
    t.field("delayTime", &G_AddSetActive::delayTime);
    t.field("targetObjectList", &G_AddSetActive::targetObjectList);
    t.field("targetEvents", &G_AddSetActive::targetEvents);
    t.hidden("activateIndex", &G_AddSetActive::activateIndex);
    t.op("OnTriggerActivateTargets", &G_AddSetActive::OnTriggerActivateTargets);
    t.op("OnTriggerResetTargets", &G_AddSetActive::OnTriggerResetTargets);
    t.op("TriggerActivateAllTargets", &G_AddSetActive::TriggerActivateAllTargets);
}
RIM_REGISTER(G_AddSetDeactive, rim::Component, "Quorvel.GetSet.G_AddSetDeactive") {
    t.field("selectTriggerEvent", &G_AddSetDeactive::selectTriggerEvent);
    t.field("delayTime", &G_AddSetDeactive::delayTime);
    t.field("targetObjectList", &G_AddSetDeactive::targetObjectList);
    t.field("targetEvents", &G_AddSetDeactive::targetEvents);
    t.op("OnTriggerDeactivateTargets", &G_AddSetDeactive::OnTriggerDeactivateTargets);
    t.op("OnTriggerResetTargets", &G_AddSetDeactive::OnTriggerResetTargets);
    t.op("OnTriggerCancelInvoke", &G_AddSetDeactive::OnTriggerCancelInvoke);
    t.op("TriggerDeactivateAllTargets", &G_AddSetDeactive::TriggerDeactivateAllTargets);
}

// ---- G_AddSetActive ----

void G_AddSetActive::OnTriggerActivateTargets() {
    // With an empty list nothing is scheduled, so targetEvents does not run either.
    if (!targetObjectList.empty())
        scheduleUnlessPending(*this, "TriggerActivateAllTargets", delayTime);
}

void G_AddSetActive::TriggerActivateAllTargets() {
    switch (selectActivateType) {
        case ActivateType::ActivateAll:
            activateInactive(targetObjectList);
            break;
        case ActivateType::ActivateOneByOne: {
            // An empty or destroyed entry, or a position past the end, raises the engine's
            // error: nothing is activated, the cycle stays and the ActionList is skipped.
            rim::SceneObject& o = *rim::at(targetObjectList, activateIndex);
            // Unlike the other two modes, this one does not look at whether the object is already
            // active; the turn is used up either way.
            o.setActive(true);
            // Wraps at the current list size: with three entries the calls take 0, 1, 2 and then 0
            // again.
            activateIndex = activateIndex + 1 >= static_cast<int>(targetObjectList.size())
                                ? 0
                                : activateIndex + 1;
            break;
        }
        case ActivateType::ActivateByIndex: {
            // The index is read only now, after the delay. An empty or destroyed entry is
            // tolerated here, unlike in the one-by-one mode, and the ActionList still runs.
            const rim::Ref<rim::SceneObject>& entry =
                rim::at(targetObjectList, targetIndex.Value());
            if (rim::SceneObject* o = entry.get(); o && !o->activeInHierarchy()) o->setActive(true);
            break;
        }
        default:
            // Returns instead of breaking, so a component set to Nothing does not invoke its
            // ActionList.
            return;
    }
    targetEvents.invoke();
}

void G_AddSetActive::OnTriggerResetTargets() {
    // activateIndex is left alone, so the one-by-one cycle carries on from where it was. A pending
    // activation is not cancelled and still takes place when due.
    deactivateActive(targetObjectList);
}

// ---- G_AddSetDeactive ----

void G_AddSetDeactive::OnTriggerDeactivateTargets() {
    if (!targetObjectList.empty() && selectTriggerEvent == TimerEvent::OnTrigger)
        scheduleUnlessPending(*this, "TriggerDeactivateAllTargets", delayTime.Value());
}

void G_AddSetDeactive::TriggerDeactivateAllTargets() {
    // The ActionList first, so its callbacks still see the targets active.
    targetEvents.invoke();
    // The list is read after the callbacks, so entries they add or remove count.
    deactivateActive(targetObjectList);
}

void G_AddSetDeactive::OnTriggerResetTargets() {
    // A deactivation still pending survives this and switches the objects off again when due,
    // unless OnTriggerCancelInvoke drops it.
    activateInactive(targetObjectList);
}

void G_AddSetDeactive::OnTriggerCancelInvoke() {
    // Must match the name scheduled in OnTriggerDeactivateTargets, or the pending call would go
    // ahead.
    cancelInvoke("TriggerDeactivateAllTargets");
}

}  // namespace quorvel
