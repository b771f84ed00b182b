/*
 * Invokes an ActionList after a delay, once in one component and repeatedly in the other. Both
 * schedule their own TriggerTimer by name and first check for a pending one, so a component has
 * one wait or one series at a time, and disabling it cancels that. The one-shot timer can combine
 * several start moments through a flag mask, while the repeating one compares a single enum value.
 */
#include "toolkit/core/timers/timers.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetTimer::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));
RIM_ENUM_NAMES(G_AddSetTimerRepeat::TimerType, "TimerType",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));

RIM_REGISTER(G_AddSetTimer, rim::Component, "Quorvel.GetSet.G_AddSetTimer") {
    t.field("selectTriggerEvent", &G_AddSetTimer::selectTriggerEvent);
    t.field("triggerTime", &G_AddSetTimer::triggerTime);
    t.field("targetEvents", &G_AddSetTimer::targetEvents);
    t.hidden("selectedEnums", &G_AddSetTimer::selectedEnums);
    t.op("OnTriggerActivateTimer", &G_AddSetTimer::OnTriggerActivateTimer);
    t.op("OnTriggerDeactivateTimer", &G_AddSetTimer::OnTriggerDeactivateTimer);
    t.op("TriggerTimer", &G_AddSetTimer::TriggerTimer);
}
RIM_REGISTER(G_AddSetTimerRepeat, rim::Component, "Quorvel.GetSet.G_AddSetTimerRepeat") {
    t.field("selectTimerType", &G_AddSetTimerRepeat::selectTimerType);
    t.field("triggerDelay", &G_AddSetTimerRepeat::triggerDelay);
    t.field("repeatRate", &G_AddSetTimerRepeat::repeatRate);
    t.field("targetEvents", &G_AddSetTimerRepeat::targetEvents);
    t.op("OnTriggerStartRepeatTimer", &G_AddSetTimerRepeat::OnTriggerStartRepeatTimer);
    t.op("OnTriggerStopRepeatTimer", &G_AddSetTimerRepeat::OnTriggerStopRepeatTimer);
    t.op("TriggerTimer", &G_AddSetTimerRepeat::TriggerTimer);
}

// ---- G_AddSetTimer ----

std::vector<int> G_AddSetTimer::GetSelectedEnums() const {
    // Enumerator values serve as bit positions: a mask of 6 has bits 1 and 2 set and gives the
    // list 1, 2, meaning OnEnable and OnTrigger.
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}

void G_AddSetTimer::onEnable() {
    // 1 is TimerEvent::OnEnable. The list was filled in awake, so changing the mask later has no
    // effect until it is filled again.
    if (holds(selectedEnums, 1)) scheduleUnlessPending(*this, "TriggerTimer", triggerTime);
}

void G_AddSetTimer::OnTriggerActivateTimer() {
    // 2 is TimerEvent::OnTrigger. Triggering again during the wait does not restart it: with 0.1
    // s, triggers at 0 and 0.06 lead to one call at 0.1.
    if (holds(selectedEnums, 2)) scheduleUnlessPending(*this, "TriggerTimer", triggerTime);
}

void G_AddSetTimer::OnTriggerDeactivateTimer() {
    cancelIfPending(*this, "TriggerTimer");
}

void G_AddSetTimer::TriggerTimer() {
    targetEvents.invoke();
}

// ---- G_AddSetTimerRepeat ----

void G_AddSetTimerRepeat::onEnable() {
    if (selectTimerType == TimerType::OnEnable) startSeries();
}

void G_AddSetTimerRepeat::OnTriggerStartRepeatTimer() {
    if (selectTimerType == TimerType::OnTrigger) startSeries();
}

// A start during a running series is ignored and the old delay and rate stay in force; to apply
// new ones, stop the series first.
void G_AddSetTimerRepeat::startSeries() {
    // A rate of 0 gives one call; the scheduler refuses rates not above 0.00001 s.
    if (!isInvoking("TriggerTimer"))
        invokeRepeating("TriggerTimer", triggerDelay, repeatRate.Value());
}

void G_AddSetTimerRepeat::OnTriggerStopRepeatTimer() {
    cancelIfPending(*this, "TriggerTimer");
}

void G_AddSetTimerRepeat::TriggerTimer() {
    targetEvents.invoke();
}

}  // namespace quorvel
