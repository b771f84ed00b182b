/*
 * Counts a time down frame by frame into a text. Starting only loads `timer` and raises
 * isEnableTimer; update does the rest, with one branch lowering the time and the other ending the
 * run. The end is handled on the frame after the time runs out.
 */
#include "toolkit/hud/displays/display_timer.h"

#include "platform/core/number_text.h"
#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"
#include "toolkit/hud/displays/display_text.h"

namespace quorvel {

using hud::showText;

RIM_REGISTER(UI_AddDisplayTimer, rim::Component, "Quorvel.UI.UI_AddDisplayTimer") {
    t.field("targetTime", &UI_AddDisplayTimer::targetTime);
    t.field("targetTextReference", &UI_AddDisplayTimer::targetTextReference);
    t.field("currentTime", &UI_AddDisplayTimer::currentTime);
    t.field("targetCurrentEvents", &UI_AddDisplayTimer::targetCurrentEvents);
    t.field("delayTime", &UI_AddDisplayTimer::delayTime);
    t.field("targetCompleteEvents", &UI_AddDisplayTimer::targetCompleteEvents);
    t.hidden("isEnableTimer", &UI_AddDisplayTimer::isEnableTimer);
    t.hidden("isClosedCurrentEvents", &UI_AddDisplayTimer::isClosedCurrentEvents);
    t.hidden("timer", &UI_AddDisplayTimer::timer);
    t.op("OnTriggerStartTimer", &UI_AddDisplayTimer::OnTriggerStartTimer);
    t.op("TriggerTimerCompleteEvents", &UI_AddDisplayTimer::TriggerTimerCompleteEvents);
}

// Starting during a run begins again from targetTime, which is read here, so a later change to it
// waits for the next start.
void UI_AddDisplayTimer::OnTriggerStartTimer() {
    isEnableTimer = true;
    timer = targetTime.Value();
}

void UI_AddDisplayTimer::show(rim::Text& widget, float seconds) {
    text_.clear();
    rim::appendFixed(text_, seconds, 1);
    showText(widget, text_);
}

void UI_AddDisplayTimer::update() {
    if (!isEnableTimer) return;
    rim::Text* widget = targetTextReference.get();
    if (timer > 0 && widget) {
        timer -= time().deltaTime();
        show(*widget, timer);
        // `<=` catches a frame that steps over the mark: with currentTime 3, going from 3.01 to
        // 2.99 still fires.
        if (timer <= currentTime.Value() && !isClosedCurrentEvents) {
            isClosedCurrentEvents = true;
            targetCurrentEvents.invoke();
        }
    } else if (timer <= 0) {
        // Lowered before the text is used, so a missing text is met once and not on every frame.
        isEnableTimer = false;
        timer = 0;
        show(*targetTextReference, 0);  // without the text this is a missing reference
        scheduleUnlessPending(*this, "TriggerTimerCompleteEvents", delayTime.Value());
    }
}

}  // namespace quorvel
