/*
 * Writes a new value into a variable some time after a chosen moment. The lifecycle overrides and
 * trigger operations each pass their moment's number to setAt, which checks it against
 * selectedEnums and schedules TriggerSetValue; that operation does the write. The float block has
 * no such list and schedules directly. Since all moments of a component share one operation, at
 * most one write scheduled this way is pending at a time.
 */
#include "toolkit/core/getset/value_setters.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

namespace {
// Calls are scheduled by this name, so each component here must register its write operation under
// exactly this text.
constexpr const char* kSet = "TriggerSetValue";

// Schedules the set when `moment` is among the chosen ones.
void setAt(rim::Component& c, const std::vector<int>& chosen, int moment, float delay) {
    // A moment that is not chosen does nothing, and a chosen one is dropped while an earlier set
    // is still waiting; the earlier call keeps its time.
    if (holds(chosen, moment)) scheduleUnlessPending(c, kSet, delay);
}
}  // namespace

// OnTrigger is 2 here but 3 in the integer, string and vector blocks, which also have OnDisable.
// The numbers passed to setAt follow each block's own list.
RIM_ENUM_NAMES(G_AddSetBoolean::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));
RIM_ENUM_NAMES(G_AddSetInteger::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnDisable", 2}, {"OnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddSetString::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnDisable", 2}, {"OnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddSetVector3::TimerEvent, "TimerEvent",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnDisable", 2}, {"OnTrigger", 3}}));
RIM_ENUM_NAMES(G_AddSetFloat::TriggerEvent, "TriggerEvent", ({{"Nothing", 0}, {"OnTrigger", 1}}));

RIM_REGISTER(G_AddSetBoolean, rim::Component, "Quorvel.GetSet.G_AddSetBoolean") {
    t.field("selectTriggerEvent", &G_AddSetBoolean::selectTriggerEvent);
    t.field("delayTime", &G_AddSetBoolean::delayTime);
    t.field("targetVariable", &G_AddSetBoolean::targetVariable);
    t.field("newValue", &G_AddSetBoolean::newValue);
    t.hidden("selectedEnums", &G_AddSetBoolean::selectedEnums);
    t.op("OnTriggerSetBoolean", &G_AddSetBoolean::OnTriggerSetBoolean);
    t.op("TriggerSetValue", &G_AddSetBoolean::TriggerSetValue);
}
RIM_REGISTER(G_AddSetInteger, rim::Component, "Quorvel.GetSet.G_AddSetInteger") {
    t.field("selectTriggerEvent", &G_AddSetInteger::selectTriggerEvent);
    t.field("delayTime", &G_AddSetInteger::delayTime);
    t.field("targetVariable", &G_AddSetInteger::targetVariable);
    t.field("newValue", &G_AddSetInteger::newValue);
    t.hidden("selectedEnums", &G_AddSetInteger::selectedEnums);
    t.op("OnTriggerSetInteger", &G_AddSetInteger::OnTriggerSetInteger);
    t.op("TriggerSetValue", &G_AddSetInteger::TriggerSetValue);
}
RIM_REGISTER(G_AddSetString, rim::Component, "Quorvel.GetSet.G_AddSetString") {
    t.field("selectTriggerEvent", &G_AddSetString::selectTriggerEvent);
    t.field("targetVariable", &G_AddSetString::targetVariable);
    t.field("newValue", &G_AddSetString::newValue);
    t.field("triggerTime", &G_AddSetString::triggerTime);
    t.hidden("selectedEnums", &G_AddSetString::selectedEnums);
    t.op("OnTriggerSetString", &G_AddSetString::OnTriggerSetString);
    t.op("TriggerSetValue", &G_AddSetString::TriggerSetValue);
}
RIM_REGISTER(G_AddSetVector3, rim::Component, "Quorvel.GetSet.G_AddSetVector3") {
    t.field("selectTriggerEvent", &G_AddSetVector3::selectTriggerEvent);
    t.field("targetVariable", &G_AddSetVector3::targetVariable);
    t.field("newValue", &G_AddSetVector3::newValue);
    t.field("triggerTime", &G_AddSetVector3::triggerTime);
    t.hidden("selectedEnums", &G_AddSetVector3::selectedEnums);
    t.op("OnTriggerSetValue", &G_AddSetVector3::OnTriggerSetValue);
    t.op("TriggerSetValue", &G_AddSetVector3::TriggerSetValue);
}
RIM_REGISTER(G_AddSetFloat, rim::Component, "Quorvel.GetSet.G_AddSetFloat") {
    t.field("selectTriggerEvent", &G_AddSetFloat::selectTriggerEvent);
    t.field("targetVariable", &G_AddSetFloat::targetVariable);
    t.field("newValue", &G_AddSetFloat::newValue);
    t.field("triggerTime", &G_AddSetFloat::triggerTime);
    t.op("OnTriggerSetValue", &G_AddSetFloat::OnTriggerSetValue);
    t.op("TriggerSetValue", &G_AddSetFloat::TriggerSetValue);
}

// ---- G_AddSetBoolean: enable 1, trigger 2 ----

std::vector<int> G_AddSetBoolean::GetSelectedEnums() const {
    // Expands the mask into the list form that setAt searches. The handlers below test
    // selectedEnums and not the mask, so a changed mask counts only once that list has been
    // rebuilt.
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}
void G_AddSetBoolean::onEnable() {
    setAt(*this, selectedEnums, 1, delayTime);
}
void G_AddSetBoolean::OnTriggerSetBoolean() {
    setAt(*this, selectedEnums, 2, delayTime);
}
void G_AddSetBoolean::TriggerSetValue() {
    // newValue is read when the delayed call runs, so a change made during the wait is what gets
    // written. An unset targetVariable makes the call do nothing.
    if (Var_Boolean* v = targetVariable.get()) v->Value = newValue.Value();
}

// ---- G_AddSetInteger: enable 1, disable 2, trigger 3 ----

std::vector<int> G_AddSetInteger::GetSelectedEnums() const {
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}
void G_AddSetInteger::onEnable() {
    setAt(*this, selectedEnums, 1, delayTime);
}
void G_AddSetInteger::onDisable() {
    // Shares the pending call with onEnable. With both moments chosen and a delay of 2 s, enabling
    // at 0 s and disabling at 1 s schedules just one write, the one due at 2 s.
    setAt(*this, selectedEnums, 2, delayTime);
}
void G_AddSetInteger::OnTriggerSetInteger() {
    setAt(*this, selectedEnums, 3, delayTime);
}
void G_AddSetInteger::TriggerSetValue() {
    if (Var_Integer* v = targetVariable.get()) v->Value = newValue.Value();
}

// ---- G_AddSetString: enable 1, disable 2, trigger 3; writes through a reference ----

std::vector<int> G_AddSetString::GetSelectedEnums() const {
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}
void G_AddSetString::onEnable() {
    setAt(*this, selectedEnums, 1, triggerTime);
}
void G_AddSetString::onDisable() {
    setAt(*this, selectedEnums, 2, triggerTime);
}
void G_AddSetString::OnTriggerSetString() {
    setAt(*this, selectedEnums, 3, triggerTime);
}
void G_AddSetString::TriggerSetValue() {
    // Here targetVariable is a reference wrapper and not a pointer to a variable asset, so the
    // write goes through SetValue with no null test at this point.
    targetVariable.SetValue(newValue.Value());
}

// ---- G_AddSetVector3: enable 1, disable 2, trigger 3 ----

std::vector<int> G_AddSetVector3::GetSelectedEnums() const {
    return chosenEnumerators(selectTriggerEvent.bits, kTimerEventCount);
}
void G_AddSetVector3::onEnable() {
    setAt(*this, selectedEnums, 1, triggerTime);
}
void G_AddSetVector3::onDisable() {
    setAt(*this, selectedEnums, 2, triggerTime);
}
void G_AddSetVector3::OnTriggerSetValue() {
    // The trigger is moment 3; passing 2 would make it answer to the OnDisable choice instead.
    setAt(*this, selectedEnums, 3, triggerTime);
}
void G_AddSetVector3::TriggerSetValue() {
    if (Var_Vector3* v = targetVariable.get()) v->Value = newValue.Value();
}

// ---- G_AddSetFloat ----

void G_AddSetFloat::OnTriggerSetValue() {
    // No moment is checked: every trigger schedules the write unless one is already pending,
    // whatever selectTriggerEvent holds.
    scheduleUnlessPending(*this, kSet, triggerTime);
}
void G_AddSetFloat::TriggerSetValue() {
    // As in the other blocks, the value is taken at the time of the write, not at the trigger.
    if (Var_Float* v = targetVariable.get()) v->Value = newValue.Value();
}

}  // namespace quorvel
