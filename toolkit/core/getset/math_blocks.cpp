/*
 * Computes numbers for designer variables and passes triggers on. The random and percent blocks
 * write their result inside the trigger call, while the lerp block only arms itself there and does
 * its work in update, frame by frame. Blocks with a delay go through scheduleUnlessPending, so
 * triggers that arrive during the wait do not add further ActionList calls.
 */
#include "toolkit/core/getset/math_blocks.h"

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddSetNumberToPercent::TriggerEvent, "TriggerEvent",
               ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(G_AddSetMathLerpFloat::TriggerEvent, "TriggerEvent",
               ({{"Nothing", 0}, {"OnTrigger", 1}}));

RIM_REGISTER(G_AddSetRandomInteger, rim::Component, "Quorvel.GetSet.G_AddSetRandomInteger") {
    t.field("minValue", &G_AddSetRandomInteger::minValue);
    t.field("maxValue", &G_AddSetRandomInteger::maxValue);
    t.field("targetInteger", &G_AddSetRandomInteger::targetInteger);
    t.field("delayTime", &G_AddSetRandomInteger::delayTime);
    t.field("targetEvents", &G_AddSetRandomInteger::targetEvents);
    t.op("OnTriggerSetRandomInteger", &G_AddSetRandomInteger::OnTriggerSetRandomInteger);
    t.op("TriggerEvents", &G_AddSetRandomInteger::TriggerEvents);
}
RIM_REGISTER(G_AddSetNumberToPercent, rim::Component, "Quorvel.GetSet.G_AddSetNumberToPercent") {
    t.field("selectTriggerEvent", &G_AddSetNumberToPercent::selectTriggerEvent);
    t.field("currentValue", &G_AddSetNumberToPercent::currentValue);
    t.field("maximumValue", &G_AddSetNumberToPercent::maximumValue);
    t.field("devidedValue", &G_AddSetNumberToPercent::devidedValue);
    t.field("calculatedValue", &G_AddSetNumberToPercent::calculatedValue);
    t.op("OnTriggerCalculatePercentage", &G_AddSetNumberToPercent::OnTriggerCalculatePercentage);
}
RIM_REGISTER(G_AddSetMathLerpFloat, rim::Component, "Quorvel.GetSet.G_AddSetMathLerpFloat") {
    t.field("selectTriggerEvent", &G_AddSetMathLerpFloat::selectTriggerEvent);
    t.field("targetVariable", &G_AddSetMathLerpFloat::targetVariable);
    t.field("currentValue", &G_AddSetMathLerpFloat::currentValue);
    t.field("targetValue", &G_AddSetMathLerpFloat::targetValue);
    t.field("lerpTime", &G_AddSetMathLerpFloat::lerpTime);
    t.field("targetEvents", &G_AddSetMathLerpFloat::targetEvents);
    t.hidden("isEnableLerp", &G_AddSetMathLerpFloat::isEnableLerp);
    t.hidden("targetTime", &G_AddSetMathLerpFloat::targetTime);
    t.op("OnTriggerLerpValue", &G_AddSetMathLerpFloat::OnTriggerLerpValue);
}
RIM_REGISTER(G_AddSetMathLerpInteger, rim::Component, "G_AddSetMathLerpInteger") {}
RIM_REGISTER(G_AddSetTriggerEvents, rim::Component, "Quorvel.GetSet.G_AddSetTriggerEvents") {
    t.field("delayTime", &G_AddSetTriggerEvents::delayTime);
    t.field("triggerCondition", &G_AddSetTriggerEvents::triggerCondition);
    t.field("triggerEvents", &G_AddSetTriggerEvents::triggerEvents);
    t.op("OnTriggerTargetEvents", &G_AddSetTriggerEvents::OnTriggerTargetEvents);
    t.op("OnTriggerDisableListner", &G_AddSetTriggerEvents::OnTriggerDisableListner);
    t.op("TriggerEvents", &G_AddSetTriggerEvents::TriggerEvents);
}

// ---- G_AddSetRandomInteger ----

void G_AddSetRandomInteger::OnTriggerSetRandomInteger() {
    int lo = minValue.Value();
    int hi = maxValue.Value();
    // The upper bound is exclusive: 1 and 4 give 1, 2 or 3. The number is written on each trigger,
    // but the events are guarded, so two triggers within one delay draw twice and run the events
    // once, after the second number is in place.
    targetInteger.SetValue(runtime().random().range(lo, hi));
    scheduleUnlessPending(*this, "TriggerEvents", delayTime);
}

void G_AddSetRandomInteger::TriggerEvents() {
    targetEvents.invoke();
}

// ---- G_AddSetNumberToPercent ----

void G_AddSetNumberToPercent::OnTriggerCalculatePercentage() {
    // Single precision, in this order; a zero divisor gives inf or NaN, which is written.
    float value = currentValue.Value() * 100.0f;
    // For a current value of 30, a maximum of 200 and a devidedValue of 100, the steps are 3000,
    // then 15, then 0.15; a devidedValue of 1 leaves the plain percentage, 15.
    value = value / maximumValue.Value();
    value = value / devidedValue.Value();
    calculatedValue.SetValue(value);
}

// ---- G_AddSetMathLerpFloat ----

void G_AddSetMathLerpFloat::OnTriggerLerpValue() {
    if (selectTriggerEvent != TriggerEvent::OnTrigger) return;
    // Triggering during a run starts it over from ratio 0. Nothing is written until the next
    // update.
    isEnableLerp = true;
    targetTime = 0;
}

void G_AddSetMathLerpFloat::update() {
    if (!isEnableLerp) return;
    // Both ends are read again each frame, so a change to either during the run moves the
    // remaining path.
    const float a = currentValue.Value();
    const float b = targetValue.Value();
    const float ratio = rim::mathf::clamp01(targetTime);
    // At the full ratio the target itself: a + (b - a) can miss b by a rounding step,
    // and a run that never meets its target would never end.
    targetVariable.SetValue(ratio >= 1.0f ? b : a + (b - a) * ratio);
    // Time advances after the write, so the first frame writes the start value itself. From 10 to
    // 20 with frames of 0.1 s, the ratios are 0, 0.05 and 0.1, and the third frame writes 11. The
    // full ratio takes about two seconds of game time.
    targetTime += 0.5f * time().deltaTime();
    if (targetVariable.Value() == b || targetTime == lerpTime.Value()) {
        // Cleared before the events run, so an action that calls OnTriggerLerpValue starts a new
        // run that stays armed.
        isEnableLerp = false;
        targetEvents.invoke();
    }
}

// ---- G_AddSetTriggerEvents ----

void G_AddSetTriggerEvents::OnTriggerTargetEvents() {
    // The condition counts at the moment of the trigger; turning false during the delay does not
    // stop the call. OnTriggerDisableListner does that.
    if (triggerCondition.Value()) scheduleUnlessPending(*this, "TriggerEvents", delayTime.Value());
}

void G_AddSetTriggerEvents::OnTriggerDisableListner() {
    cancelIfPending(*this, "TriggerEvents");
}

void G_AddSetTriggerEvents::TriggerEvents() {
    triggerEvents.invoke();
}

}  // namespace quorvel
