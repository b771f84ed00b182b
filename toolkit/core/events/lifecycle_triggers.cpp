/*
 * Turns component lifecycle moments into delayed ActionList calls. Each trigger class overrides
 * one moment and forwards it to the shared OnTriggerEvents, which schedules TriggerEvents, and
 * that runs targetEvents.
 */
#include "toolkit/core/events/lifecycle_triggers.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
template <class T>
void describeTrigger(rim::TypeBuilder<T>& t) {
    t.field("delayTime", &T::delayTime);
    t.field("targetEvents", &T::targetEvents);
    // The operations are inherited, so &T::OnTriggerEvents has the type of a LifecycleTrigger
    // member pointer; the cast makes it one of T.
    t.op("OnTriggerEvents", static_cast<void (T::*)()>(&T::OnTriggerEvents));
    t.op("TriggerEvents", static_cast<void (T::*)()>(&T::TriggerEvents));
}
}  // namespace

void LifecycleTrigger::OnTriggerEvents() {
    // The string must match the operation name registered in describeTrigger. With a 0.1 s delay
    // and a 0.02 s tick, ticks that come while the call is pending schedule nothing.
    scheduleUnlessPending(*this, "TriggerEvents", delayTime);
}

void LifecycleTrigger::TriggerEvents() {
    targetEvents.invoke();
}

void G_AddOnEnable::OnTriggerDisableListner() {
    cancelIfPending(*this, "TriggerEvents");
}

RIM_REGISTER(G_AddOnAwake, rim::Component, "Quorvel.Events.G_AddOnAwake") {
    describeTrigger(t);
}
RIM_REGISTER(G_AddOnStart, rim::Component, "Quorvel.Events.G_AddOnStart") {
    describeTrigger(t);
}
RIM_REGISTER(G_AddOnEnable, rim::Component, "Quorvel.Events.G_AddOnEnable") {
    describeTrigger(t);
    t.op("OnTriggerDisableListner", &G_AddOnEnable::OnTriggerDisableListner);
}
RIM_REGISTER(G_AddOnDisable, rim::Component, "Quorvel.Events.G_AddOnDisable") {
    describeTrigger(t);
}
RIM_REGISTER(G_AddOnUpdate, rim::Component, "Quorvel.Events.G_AddOnUpdate") {
    describeTrigger(t);
}
RIM_REGISTER(G_AddOnFixedUpdate, rim::Component, "Quorvel.Events.G_AddOnFixedUpdate") {
    describeTrigger(t);
}
RIM_REGISTER(G_AddOnLateUpdate, rim::Component, "Quorvel.Events.G_AddOnLateUpdate") {
    describeTrigger(t);
}

}  // namespace quorvel
