/*
 * Ties an event asset to an ActionList. Enabling puts the component in the asset's listener list
 * and disabling takes it out. In between, a raise calls OnTriggerEvent, which checks the condition
 * and schedules TriggerEvent, and that runs responseEvents after the delay.
 */
#include "toolkit/core/events/event_listener.h"

#include "platform/core/reflect/type_builder.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddEventListener::conditionType, "conditionType",
               ({{"Nothing", 0}, {"NoCondition", 1}, {"UseCondition", 2}}));

RIM_REGISTER(G_AddEventListener, rim::Component, "Quorvel.Events.G_AddEventListener") {
    t.field("targetEvent", &G_AddEventListener::targetEvent);
    t.field("selectCondition", &G_AddEventListener::selectCondition);
    t.field("responseCondition", &G_AddEventListener::responseCondition);
    t.field("delayTime", &G_AddEventListener::delayTime);
    t.field("responseEvents", &G_AddEventListener::responseEvents);
    t.op("OnTriggerEvent", &G_AddEventListener::OnTriggerEvent);
    t.op("TriggerEvent", &G_AddEventListener::TriggerEvent);
}

void G_AddEventListener::onEnable() {
    if (E_GameEvent* e = targetEvent.get()) e->RegisterEvent(this);
}

void G_AddEventListener::onDisable() {
    // Unregisters from the asset targetEvent holds now, so it must still be the one used at
    // enable.
    if (E_GameEvent* e = targetEvent.get()) e->UnRegisterEvent(this);
}

void G_AddEventListener::OnTriggerEvent() {
    switch (selectCondition) {
        case conditionType::NoCondition:
            break;
        case conditionType::UseCondition:
            // The condition is read at the raise; it is not read again when the delayed answer
            // runs.
            if (!responseCondition.Value()) return;
            break;
        default:
            return;
    }
    // Raises can reach many listeners at once: look the operation up only once.
    static const rim::OpInfo* const answer = staticType().findOp("TriggerEvent");
    invoke(*answer, delayTime.Value());
}

void G_AddEventListener::TriggerEvent() {
    responseEvents.invoke();
}

}  // namespace quorvel
