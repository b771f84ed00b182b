/*
 * Fades the alpha of an image or a text frame by frame, and passes a named trigger to an animator.
 * For both fades, the trigger method rewinds the elapsed time and raises a running flag; update
 * then lets stepFade advance that time and writes the returned alpha over the colour captured in
 * start. When stepFade reports the end, update lowers the flag and sets off the actions, after a
 * delay for the image and at once for the text.
 */
#include "toolkit/animation/fading.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"
#include "platform/render/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quorvel {

RIM_ENUM_NAMES(UI_AddAnimationFadingImage::FadingType, "FadingType",
               ({{"Nothing", 0}, {"FadeOut", 1}, {"FadeIn", 2}}));
RIM_ENUM_NAMES(UI_AddAnimationFadingText::FadingType, "FadingType",
               ({{"Nothing", 0}, {"FadeOut", 1}, {"FadeIn", 2}}));

RIM_REGISTER(UI_AddAnimationFadingImage, rim::Component,
             "Quorvel.Animations.UI_AddAnimationFadingImage") {
    using S = UI_AddAnimationFadingImage;
    t.field("selectFadingType", &S::selectFadingType);
    t.field("targetImage", &S::targetImage);
    t.field("time", &S::time);
    t.field("delayTime", &S::delayTime);
    t.field("targetEvents", &S::targetEvents);
    t.hidden("alpha", &S::alpha);
    t.hidden("ActiveTime", &S::ActiveTime);
    t.hidden("isEnableTimer", &S::isEnableTimer);
    t.hidden("tempColor", &S::tempColor);
    t.op("OnTriggerFadingImage", &S::OnTriggerFadingImage);
    t.op("TriggerEvents", &S::TriggerEvents);
}

RIM_REGISTER(UI_AddAnimationFadingText, rim::Component,
             "Quorvel.Animations.UI_AddAnimationFadingText") {
    using S = UI_AddAnimationFadingText;
    t.field("selectFadingType", &S::selectFadingType);
    t.field("targetText", &S::targetText);
    t.field("textMessage", &S::textMessage);
    t.field("time", &S::time);
    t.field("targetEvents", &S::targetEvents);
    t.hidden("alpha", &S::alpha);
    t.hidden("ActiveTime", &S::ActiveTime);
    t.hidden("isEnableTimer", &S::isEnableTimer);
    t.hidden("tempColor", &S::tempColor);
    t.op("OnTriggerFadingText", &S::OnTriggerFadingText);
}

RIM_REGISTER(UI_AddAnimationTrigger, rim::Component, "Quorvel.Animations.UI_AddAnimationTrigger") {
    using S = UI_AddAnimationTrigger;
    t.field("target", &S::target);
    t.field("triggerName", &S::triggerName);
    t.hidden("animator", &S::animator);
    t.op("OnTriggerTargetAnimation", &S::OnTriggerTargetAnimation);
}

namespace {
// A share of the whole fade, not seconds: a 2 s fade counts as ended from about 0.00002 s before
// its end. The sum 1.9999987 gives 0.99999935, which lies inside this margin.
constexpr float kFadeEndTolerance = 1e-5f;
}  // namespace

// The elapsed time belongs to the caller and is carried from frame to frame through the reference;
// setting it to 0 restarts the fade. With a duration of 2 and 0.5 s elapsed, f is 0.25, so a
// fade-out returns alpha 0.75 and a fade-in 0.25.
FadeFrame stepFade(bool fadeOut, float& activeTime, float duration, float deltaTime) {
    const float from = fadeOut ? 1.0f : 0.0f;
    const float to = fadeOut ? 0.0f : 1.0f;
    activeTime += deltaTime;
    // No length (or a negative one) is reached at once, rather than dividing by zero.
    float f = duration > 0.0f ? std::clamp(activeTime / duration, 0.0f, 1.0f) : 1.0f;
    // Summed frame times fall short of the total by float rounding (100 frames of 0.02 s
    // add up to 1.9999987): a fade that close to its end has ended, on the frame it should.
    if (f > 1.0f - kFadeEndTolerance) f = 1.0f;
    const float alpha = from + (to - from) * f;
    // The end is judged by alpha alone. A completed fade-in returns alpha 1 and false, so its
    // caller keeps the flag raised and goes on writing alpha 1.
    return {alpha, alpha <= 0.0f};
}

// ---- UI_AddAnimationFadingImage ----

void UI_AddAnimationFadingImage::start() {
    // Captured once, so update can change alpha alone. A red, green or blue set on the image later
    // is replaced by these values on the next fading frame.
    tempColor = targetImage->color();
}

void UI_AddAnimationFadingImage::update() {
    rim::Image* image = targetImage.get();
    // While any of these conditions holds, ActiveTime stands still too, so a fade that was under
    // way continues from where it stopped.
    if (!isEnableTimer || !image || selectFadingType == FadingType::Nothing) return;
    FadeFrame f = stepFade(selectFadingType == FadingType::FadeOut, ActiveTime, time.Value(),
                           runtime().time().deltaTime());
    alpha = f.alpha;
    image->setColor({tempColor.r, tempColor.g, tempColor.b, alpha});
    if (f.finished) {
        isEnableTimer = false;
        // The string has to match the operation name registered for TriggerEvents above; rename
        // both together.
        invoke("TriggerEvents", delayTime);
    }
}

void UI_AddAnimationFadingImage::OnTriggerFadingImage() {
    ActiveTime = 0;
    isEnableTimer = true;
}

void UI_AddAnimationFadingImage::TriggerEvents() {
    targetEvents.invoke();
}

// ---- UI_AddAnimationFadingText ----

void UI_AddAnimationFadingText::start() {
    tempColor = targetText->color();
}

void UI_AddAnimationFadingText::update() {
    rim::Text* text = targetText.get();
    if (!isEnableTimer || !text || selectFadingType == FadingType::Nothing) return;
    FadeFrame f = stepFade(selectFadingType == FadingType::FadeOut, ActiveTime, time.Value(),
                           runtime().time().deltaTime());
    alpha = f.alpha;
    text->setColor({tempColor.r, tempColor.g, tempColor.b, alpha});
    if (f.finished) {
        // Lowered before the actions run: an action that calls OnTriggerFadingText raises the flag
        // again, and clearing it afterwards would cancel that new fade.
        isEnableTimer = false;
        targetEvents.invoke();
    }
}

void UI_AddAnimationFadingText::OnTriggerFadingText() {
    // The message is replaced at once, while the alpha changes only from the next update on.
    targetText->setText(textMessage.Value());
    ActiveTime = 0;
    isEnableTimer = true;
}

// ---- UI_AddAnimationTrigger ----

void UI_AddAnimationTrigger::awake() {
    // Looked up once, so giving the block another target later does not change which animator is
    // triggered. Without a target the reference stays empty and OnTriggerTargetAnimation does
    // nothing.
    if (rim::SceneObject* t = target.get()) animator = t->getComponent<rim::Animator>();
}

void UI_AddAnimationTrigger::OnTriggerTargetAnimation() {
    if (rim::Animator* a = animator.get()) a->setTrigger(triggerName.Value());
}

}  // namespace quorvel
