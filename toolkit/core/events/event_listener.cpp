/*
 * Turns a raise of an event asset into a delayed run of an ActionList. Enabling and disabling add
 * and remove the component from the event's listeners. A raise reaches replyToRaise, directly or
 * through OnTriggerEvent when an observer is attached; it tests the condition and schedules
 * TriggerEvent, which runs the responses.
 */
#include "toolkit/core/events/event_listener.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/wiring_observer.h"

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

// Answers already scheduled are not cancelled here. targetEvent must still be the event joined on
// enable, or that one keeps the listener.
void G_AddEventListener::onDisable() {
    if (E_GameEvent* e = targetEvent.get()) e->UnRegisterEvent(this);
}

void G_AddEventListener::OnTriggerEvent() {
    rim::WiringReply reply = replyToRaise();
    rim::WiringObserver* w = rim::wiring::observer();
    if (!w) return;
    switch (reply) {
        case rim::WiringReply::Answers:
            w->onListenerReply(targetEvent.get(), *this, reply, delayTime.Value(), {});
            break;
        case rim::WiringReply::ConditionFalse:
            w->onListenerReply(targetEvent.get(), *this, reply, 0, "responseCondition reads false");
            break;
        default:
            w->onListenerReply(targetEvent.get(), *this, reply, 0, "selectCondition is Nothing");
            break;
    }
}

rim::WiringReply G_AddEventListener::replyToRaise() {
    switch (selectCondition) {
        case conditionType::NoCondition:
            break;
        case conditionType::UseCondition:
            // Read at the raise, not again when the delay ends. A missing variable throws here, so
            // nothing is scheduled.
            if (!responseCondition.Value()) return rim::WiringReply::ConditionFalse;
            break;
        default:
            return rim::WiringReply::Disabled;
    }
    // Raises can reach many listeners at once: look the operation up only once.
    static const rim::OpInfo* const answer = staticType().findOp("TriggerEvent");
    // The lookup result is dereferenced unchecked, so the name must match the one registered
    // above.
    invoke(*answer, delayTime.Value());
    return rim::WiringReply::Answers;
}

// Reports before invoking, so the observer sees the answer ahead of whatever the responses set
// off.
void G_AddEventListener::TriggerEvent() {
    if (rim::WiringObserver* w = rim::wiring::observer()) w->onAnswer(targetEvent.get(), *this);
    responseEvents.invoke();
}

}  // namespace quorvel
