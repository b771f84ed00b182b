/*
 * Flips a boolean and schedules the ActionList that fits the new state. The state lives either in
 * targetVariable or in isActive, as selectVariableType says, and the switch and group operations
 * both read it from there. Enabling prepares the state and then goes through the ordinary switch,
 * so the first events are scheduled by the same path as later ones.
 */
#include "toolkit/core/getset/switch_boolean.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetSwitchBoolean::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddSetSwitchBoolean::VariableType, "VariableType",
               ({{"Nothing", 0}, {"UseReference", 1}, {"UseLocal", 2}}));

RIM_REGISTER(G_AddSetSwitchBoolean, rim::Component, "Quorvel.GetSet.G_AddSetSwitchBoolean") {
    t.field("selectTriggerEvent", &G_AddSetSwitchBoolean::selectTriggerEvent);
    t.field("selectVariableType", &G_AddSetSwitchBoolean::selectVariableType);
    t.field("targetVariable", &G_AddSetSwitchBoolean::targetVariable);
    t.field("initialValue", &G_AddSetSwitchBoolean::initialValue);
    t.field("delayTime", &G_AddSetSwitchBoolean::delayTime);
    t.field("targetPositiveEvents", &G_AddSetSwitchBoolean::targetPositiveEvents);
    t.field("targetNegativeEvents", &G_AddSetSwitchBoolean::targetNegativeEvents);
    t.field("targetPositiveGroupEvents", &G_AddSetSwitchBoolean::targetPositiveGroupEvents);
    t.field("targetNegativeGroupEvents", &G_AddSetSwitchBoolean::targetNegativeGroupEvents);
    t.hidden("isActive", &G_AddSetSwitchBoolean::isActive);
    t.op("OnTriggerSwitchValue", &G_AddSetSwitchBoolean::OnTriggerSwitchValue);
    t.op("OnTriggerGroupOffEvents", &G_AddSetSwitchBoolean::OnTriggerGroupOffEvents);
    t.op("TriggerPositiveEvents", &G_AddSetSwitchBoolean::TriggerPositiveEvents);
    t.op("TriggerNegativeEvents", &G_AddSetSwitchBoolean::TriggerNegativeEvents);
}

void G_AddSetSwitchBoolean::onEnable() {
    // Stand at the opposite, then switch once: with OnTrigger chosen the switch ends at
    // initialValue with the matching ActionList scheduled.
    isActive = !initialValue;
    // With initialValue true, both holders are set to false; the switch then flips the selected
    // one to true and schedules TriggerPositiveEvents. The holder that is not selected keeps
    // false.
    targetVariable.SetValue(!initialValue);
    OnTriggerSwitchValue();
}

void G_AddSetSwitchBoolean::OnTriggerSwitchValue() {
    if (selectTriggerEvent != TimerEvent::OnTrigger) return;
    switch (selectVariableType) {
        case VariableType::UseReference:
            targetVariable.SetValue(!targetVariable.Value());
            scheduleFor(targetVariable.Value());
            break;
        case VariableType::UseLocal:
            isActive = !isActive;
            scheduleFor(isActive);
            break;
        default:
            break;
    }
}

void G_AddSetSwitchBoolean::scheduleFor(bool on) {
    // There is no pending check: two switches within one delay schedule both a positive and a
    // negative call. The names must match the operations registered above.
    invoke(on ? "TriggerPositiveEvents" : "TriggerNegativeEvents", delayTime.Value());
}

// Reports the state without flipping it: the matching group list runs at once, with no delay, and
// selectTriggerEvent is not consulted.
void G_AddSetSwitchBoolean::OnTriggerGroupOffEvents() {
    bool on;
    switch (selectVariableType) {
        case VariableType::UseReference:
            on = targetVariable.Value();
            break;
        case VariableType::UseLocal:
            on = isActive;
            break;
        default:
            // Leaving here keeps the unset `on` from being read below when no holder is selected.
            return;
    }
    (on ? targetPositiveGroupEvents : targetNegativeGroupEvents).invoke();
}

void G_AddSetSwitchBoolean::TriggerPositiveEvents() {
    targetPositiveEvents.invoke();
}
void G_AddSetSwitchBoolean::TriggerNegativeEvents() {
    targetNegativeEvents.invoke();
}

}  // namespace quorvel
