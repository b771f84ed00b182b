/*
 * Turns or scales a widget with a numbered curve that supplies both the easing and the loop type.
 * In both blocks the play operation checks the trigger setting and then calls the method that
 * launches the tween; the scale block can also start on enabling. The rotation is stopped through
 * an object, whereas the scale block stores the identifier of its tween and stops exactly that
 * one. It also keeps a playing flag, which its play and stop operations share.
 */
#include "toolkit/animation/rotate_scale.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace quorvel {

RIM_ENUM_NAMES(UI_AddAnimationRotate::eventType, "eventType", ({{"Nothing", 0}, {"OnTrigger", 1}}));
RIM_ENUM_NAMES(UI_AddAnimationScale::eventType, "eventType",
               ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));

RIM_REGISTER(UI_AddAnimationRotate, rim::Component, "Quorvel.Animations.UI_AddAnimationRotate") {
    using S = UI_AddAnimationRotate;
    t.field("selectAnimType", &S::selectAnimType);
    t.field("selectTriggerEvent", &S::selectTriggerEvent);
    t.field("target", &S::target);
    t.field("targetRotation", &S::targetRotation);
    t.field("loopCount", &S::loopCount);
    t.field("animTransitionTime", &S::animTransitionTime);
    t.field("animDelayTime", &S::animDelayTime);
    t.op("OnTriggerPlayAnimation", &S::OnTriggerPlayAnimation);
    t.op("OnTriggerStopAnimation", &S::OnTriggerStopAnimation);
    t.op("TriggerMove", &S::TriggerMove);
}

RIM_REGISTER(UI_AddAnimationScale, rim::Component, "Quorvel.Animations.UI_AddAnimationScale") {
    using S = UI_AddAnimationScale;
    t.field("selectAnimType", &S::selectAnimType);
    t.field("selectTriggerEvent", &S::selectTriggerEvent);
    t.field("target", &S::target);
    t.field("startLocalScale", &S::startLocalScale);
    t.field("targetScale", &S::targetScale);
    t.field("loopCount", &S::loopCount);
    t.field("animTransitionTime", &S::animTransitionTime);
    t.field("animDelayTime", &S::animDelayTime);
    t.hidden("isPlayingAnim", &S::isPlayingAnim);
    t.hidden("rectTransform", &S::rectTransform);
    t.hidden("tween_ID", &S::tween_ID);
    t.op("OnTriggerPlayAnimation", &S::OnTriggerPlayAnimation);
    t.op("OnTriggerStopAnimation", &S::OnTriggerStopAnimation);
    t.op("TriggerScale", &S::TriggerScale);
}

// ---- UI_AddAnimationRotate ----

void UI_AddAnimationRotate::OnTriggerPlayAnimation() {
    if (selectTriggerEvent == eventType::OnTrigger) TriggerMove();
}

void UI_AddAnimationRotate::OnTriggerStopAnimation() {
    // The tweens run on the target, so this reaches them only when it is this object.
    if (sceneObject().activeInHierarchy()) tweensOf(*this).killTarget(&sceneObject());
}

void UI_AddAnimationRotate::TriggerMove() {
    rim::SceneObject* t = target.get();
    std::optional<CurvePlay> curve = curvePlay(selectAnimType);
    // An unknown curve number gives an empty optional, so this test must precede the uses of curve
    // below.
    if (!t || !curve) return;
    rim::RectTransform& rect = rectOf(*t);
    // Read once per launch, in degrees to add rather than an orientation to reach: a widget at 30
    // with an angle of 90 ends its first pass at 120.
    const float angle = targetRotation.Value();
    // Added about the world forward axis, from the orientation found when the pass begins.
    tweensOf(*this)
        .rotate(rect.transform(), {0.0f, 0.0f, angle}, animTransitionTime,
                rim::RotateMode::WorldAxisAdd)
        .ease(curve->ease)
        .loops(passesOf(loopCount), curve->loop)
        .delay(animDelayTime);
}

// ---- UI_AddAnimationScale ----

void UI_AddAnimationScale::awake() {
    // Resolved once from the target, which must be set by now. TriggerScale works on this stored
    // rect, so a target assigned later is not the one that gets scaled.
    rectTransform = &rectOf(*target);
}

void UI_AddAnimationScale::onEnable() {
    if (selectTriggerEvent == eventType::OnEnable) TriggerScale();
}

void UI_AddAnimationScale::OnTriggerPlayAnimation() {
    // The flag is raised here and lowered in OnTriggerStopAnimation, so a second play without a
    // stop in between is ignored and does not restart the scale.
    if (selectTriggerEvent != eventType::OnTrigger || isPlayingAnim) return;
    isPlayingAnim = true;
    TriggerScale();
}

void UI_AddAnimationScale::OnTriggerStopAnimation() {
    if (!sceneObject().activeInHierarchy() || !isPlayingAnim) return;
    isPlayingAnim = false;
    // Killing by identifier spares other tweens on the same widget, such as a slide or a rotation.
    tweensOf(*this).killUid(tween_ID);
}

void UI_AddAnimationScale::TriggerScale() {
    std::optional<CurvePlay> curve = curvePlay(selectAnimType);
    // Checked before the start scale is written, so a missing curve leaves the widget's scale
    // untouched.
    if (!target.get() || !curve) return;
    rim::Transform& scaled = rectTransform->transform();
    const rim::Vec3 start = startLocalScale.Value();
    const float factor = targetScale.Value();
    rim::Tweens& tweens = tweensOf(*this);
    // Written before the tween is created, so the widget grows or shrinks from the start scale,
    // not from where an earlier run left it, and already shows that scale during the delay.
    scaled.setLocalScale(start);
    // The target is a factor on the start scale, not a scale of its own: a start of (0.5, 1, 1)
    // with factor 2 ends at (1, 2, 2). The identifier returned at the end of the chain is what
    // OnTriggerStopAnimation needs.
    tween_ID = tweens.scale(scaled, start * factor, animTransitionTime)
                   .ease(curve->ease)
                   .loops(passesOf(loopCount), curve->loop)
                   .delay(animDelayTime)
                   .uid();
}

}  // namespace quorvel
