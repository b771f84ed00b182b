/*
 * Moves the fill of an image frame by frame and, once the image reads full, schedules
 * TriggerEvents by name after delayTime. The three updates share one order: leave when disabled or
 * without an image, set the fill, turn the bar, then read the fill back to test for the end. They
 * differ in where the fill comes from: a running sum, elapsed time, or the image's own last fill.
 * The first two switch themselves off when full; the third keeps running.
 */
#include "toolkit/hud/progress/progress_bars.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "toolkit/core/events/delayed_trigger.h"

namespace quorvel {

RIM_ENUM_NAMES(hud::LookingType, "LookingType", ({{"Nothing", 0}, {"LookAtCamera", 1}}));

RIM_REGISTER(UI_AddProgressOnTrigger, rim::Component, "Quorvel.UI.UI_AddProgressOnTrigger") {
    using C = UI_AddProgressOnTrigger;
    t.field("progressImage", &C::progressImage);
    t.field("updateSmooth", &C::updateSmooth);
    t.field("maxProgressValue", &C::maxProgressValue);
    t.field("minProgressValue", &C::minProgressValue);
    t.field("curentProgressValue", &C::curentProgressValue);
    t.field("selectLookAt", &C::selectLookAt);
    t.field("delayTime", &C::delayTime);
    t.field("triggerEvents", &C::triggerEvents);
    t.hidden("isEnableTimer", &C::isEnableTimer);
    t.hidden("mainCamera", &C::mainCamera);
    t.hidden("currentProgress", &C::currentProgress);
    t.op("OnTriggerEnableProgressbar", &C::OnTriggerEnableProgressbar);
    t.op("OnTriggerSetCurrentProgressValue", &C::OnTriggerSetCurrentProgressValue);
    t.op("OnTriggerSetCurrentProgressValueIncrement",
         &C::OnTriggerSetCurrentProgressValueIncrement);
    t.op("OnTriggerSetMinProgressValue", &C::OnTriggerSetMinProgressValue);
    t.op("OnTriggerSetMaxProgressValue", &C::OnTriggerSetMaxProgressValue);
    t.op("TriggerEvents", &C::TriggerEvents);
}
RIM_REGISTER(UI_AddProgressbarTimer, rim::Component, "Quorvel.UI.UI_AddProgressbarTimer") {
    using C = UI_AddProgressbarTimer;
    t.field("progressImage", &C::progressImage);
    t.field("progressTime", &C::progressTime);
    t.field("selectLookAt", &C::selectLookAt);
    t.field("delayTime", &C::delayTime);
    t.field("triggerEvents", &C::triggerEvents);
    t.hidden("ActiveTime", &C::ActiveTime);
    t.hidden("isEnableTimer", &C::isEnableTimer);
    t.hidden("mainCamera", &C::mainCamera);
    t.op("OnTriggerEnableProgressbarTimer", &C::OnTriggerEnableProgressbarTimer);
    t.op("TriggerEvents", &C::TriggerEvents);
}
RIM_REGISTER(UI_AddProgressbarValue, rim::Component, "Quorvel.UI.UI_AddProgressbarValue") {
    using C = UI_AddProgressbarValue;
    t.field("progressImage", &C::progressImage);
    t.field("progressSmooth", &C::progressSmooth);
    t.field("maxProgressValue", &C::maxProgressValue);
    t.field("minProgressValue", &C::minProgressValue);
    t.field("curentProgressValue", &C::curentProgressValue);
    t.field("selectLookAt", &C::selectLookAt);
    t.field("delayTime", &C::delayTime);
    t.field("triggerEvents", &C::triggerEvents);
    t.hidden("isEnableTimer", &C::isEnableTimer);
    t.hidden("mainCamera", &C::mainCamera);
    t.op("OnTriggerEnableProgressbar", &C::OnTriggerEnableProgressbar);
    t.op("TriggerEvents", &C::TriggerEvents);
}

namespace {

// Turns a bar in the world so it reads from the camera: it looks along the camera's back
// direction, with the camera's down as its up. Without a main camera this is a missing
// reference.
void turnTowards(rim::Transform& self, hud::LookingType mode, const rim::Ref<rim::Camera>& camera) {
    // Leaves before the camera is used, so a bar that does not turn needs no main camera.
    if (mode != hud::LookingType::LookAtCamera) return;
    rim::Quat q = camera->transform().rotation();
    self.lookAt(self.position() + q * rim::Vec3{0, 0, -1}, q * rim::Vec3{0, -1, 0});
}

// A bar is full when the widget reads exactly 1.
bool isFull(const rim::Image& image) {
    // Exact equality needs a fill that arrives at 1 itself: the timer bar clamps to it and the
    // value bar snaps to it.
    return image.fillAmount() == 1.0f;
}

}  // namespace

// ---- UI_AddProgressOnTrigger ----

void UI_AddProgressOnTrigger::onEnable() {
    // Taken once here: a camera that becomes main later is picked up on the next enable.
    mainCamera = rim::Camera::main(runtime());
}

void UI_AddProgressOnTrigger::OnTriggerSetCurrentProgressValueIncrement(int value) {
    curentProgressValue.SetValue(curentProgressValue.Value() + value);
}

void UI_AddProgressOnTrigger::update() {
    rim::Image* image = progressImage.get();
    if (!isEnableTimer || !image) return;
    // Converted before dividing, as whole-number division would give 0 for 3 of 10 instead of 0.3.
    float ratio = static_cast<float>(curentProgressValue.Value()) /
                  static_cast<float>(maxProgressValue.Value());
    // The sum may pass the ratio by part of a step and then holds: with a ratio of 0.5, a step of
    // 0.02 takes 0.49 to 0.51. Lowering the value therefore only makes the bar wait.
    if (currentProgress <= ratio) {
        currentProgress += updateSmooth * time().deltaTime();
        image->setFillAmount(currentProgress);
    }
    turnTowards(transform(), selectLookAt, mainCamera);
    if (isFull(*image)) {
        // Switched off so that the next frames, still reading full, do not schedule again.
        isEnableTimer = false;
        scheduleUnlessPending(*this, "TriggerEvents", delayTime.Value());
    }
}

// ---- UI_AddProgressbarTimer ----

void UI_AddProgressbarTimer::onEnable() {
    mainCamera = rim::Camera::main(runtime());
}

void UI_AddProgressbarTimer::OnTriggerEnableProgressbarTimer() {
    ActiveTime = 0;
    isEnableTimer = true;
}

void UI_AddProgressbarTimer::update() {
    rim::Image* image = progressImage.get();
    if (!isEnableTimer || !image) return;
    ActiveTime += time().deltaTime();
    // The clamp makes the last step land on exactly 1: 4.01 of 4 seconds gives 1.0025, which
    // becomes 1.
    image->setFillAmount(std::clamp(ActiveTime / progressTime.Value(), 0.0f, 1.0f));
    turnTowards(transform(), selectLookAt, mainCamera);
    if (isFull(*image)) {
        isEnableTimer = false;
        scheduleUnlessPending(*this, "TriggerEvents", delayTime.Value());
    }
}

// ---- UI_AddProgressbarValue ----

void UI_AddProgressbarValue::onEnable() {
    mainCamera = rim::Camera::main(runtime());
    // Only the value is zeroed; the image keeps its fill, and a running bar eases down from it.
    curentProgressValue.SetValue(0);
}

void UI_AddProgressbarValue::update() {
    rim::Image* image = progressImage.get();
    if (!isEnableTimer || !image) return;
    float target = curentProgressValue.Value() / maxProgressValue.Value();
    float fill = image->fillAmount();
    // The share of the remaining gap to close, held to 1 so a long frame lands on the target: a
    // progressSmooth of 5 over 0.5 seconds gives 2.5, which would overshoot.
    float step = std::clamp(progressSmooth.Value() * time().deltaTime(), 0.0f, 1.0f);
    // With a target of 1 and a step of 0.1, 0.5 goes to 0.55 and then 0.595; a target below the
    // fill lowers it the same way.
    fill = fill + (target - fill) * step;
    if (target >= 1.0f && fill < 1.0f && 1.0f - fill <= kFullTolerance) fill = 1.0f;
    image->setFillAmount(fill);
    turnTowards(transform(), selectLookAt, mainCamera);
    // The check holds the running bar to one pending call; without it a 2 second delay at 60
    // frames a second would ask for about 120.
    if (isFull(*image) && !isInvoking("TriggerEvents")) invoke("TriggerEvents", delayTime.Value());
}

}  // namespace quorvel
