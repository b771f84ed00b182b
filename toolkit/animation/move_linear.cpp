/*
 * Slides a widget from a start to an end position with a curve chosen by number. Enabling the
 * block or calling its play operation leads to TriggerMove, provided the trigger setting matches
 * and the target is active in the hierarchy. TriggerMove turns the curve number into a service
 * curve, puts the widget at its start and launches the delayed slide. Stopping works through the
 * target object, as the block keeps no handle to its tweens.
 */
#include "toolkit/animation/move_linear.h"

#include <iterator>
#include <optional>

#include "platform/core/reflect/type_builder.h"
#include "platform/tween/widget_tweens.h"
#include "toolkit/animation/tween_curves.h"

namespace quorvel {

using Self = UI_AddAnimationMoveLinear;

RIM_ENUM_NAMES(Self::eventType, "eventType", ({{"Nothing", 0}, {"OnEnable", 1}, {"OnTrigger", 2}}));
// clang-format off
RIM_ENUM_NAMES(Self::animType, "animType",
               ({{"Nothing", 0},
                 {"EaseInBack", 1}, {"EaseOutBack", 2}, {"EaseInOutBack", 3},
                 {"EaseInBounce", 4}, {"EaseOutBounce", 5}, {"EaseInOutBounce", 6},
                 {"EaseInCirc", 7}, {"EaseOutCirc", 8}, {"EaseInOutCirc", 9},
                 {"EaseInCubic", 10}, {"EaseOutCubic", 11}, {"EaseInOutCubic", 12},
                 {"EaseInElastic", 13}, {"EaseOutElastic", 14}, {"EaseInOutElastic", 15},
                 {"EaseInExpo", 16}, {"EaseOutExpo", 17}, {"EaseInOutExpo", 18},
                 {"EaseInQuad", 19}, {"EaseOutQuad", 20}, {"EaseInOutQuad", 21},
                 {"EaseInQuart", 22}, {"EaseOutQuart", 23}, {"EaseInOutQuart", 24},
                 {"EaseInQuint", 25}, {"EaseOutQuint", 26}, {"EaseInOutQuint", 27},
                 {"EaseInSine", 28}, {"EaseOutSine", 29}, {"EaseInOutSine", 30},
                 {"EaseLinear", 31}, {"EasePunch", 32}, {"EaseShake", 33}, {"EaseSpring", 34}}));
// clang-format on

RIM_REGISTER(UI_AddAnimationMoveLinear, rim::Component,
             "Quorvel.Animations.UI_AddAnimationMoveLinear") {
    t.field("selectTriggerEvent", &Self::selectTriggerEvent);
    t.field("selectAnimType", &Self::selectAnimType);
    t.field("target", &Self::target);
    t.field("animDelayTime", &Self::animDelayTime);
    t.field("startPosition", &Self::startPosition);
    t.field("endPosition", &Self::endPosition);
    t.field("animTransitionTime", &Self::animTransitionTime);
    t.op("OnTriggerPlayAnim", &Self::OnTriggerPlayAnim);
    t.op("OnTriggerStopAnimation", &Self::OnTriggerStopAnimation);
    t.op("TriggerMove", &Self::TriggerMove);
}

// The enumerator value is used directly as the index, so the table must keep the exact order of
// animType in the header. EaseInOutCubic is 12, and kCurves[12] is Ease::InOutCubic.
std::optional<rim::Ease> easeOf(Self::animType type) {
    using rim::Ease;
    // Index = enumerator value; the move block lists its families alphabetically.
    static constexpr Ease kCurves[] = {
        Ease::Linear,  // Nothing: unused
        Ease::InBack,      Ease::OutBack,    Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,
        Ease::InOutBounce, Ease::InCirc,     Ease::OutCirc,   Ease::InOutCirc,  Ease::InCubic,
        Ease::OutCubic,    Ease::InOutCubic, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
        Ease::InExpo,      Ease::OutExpo,    Ease::InOutExpo, Ease::InQuad,     Ease::OutQuad,
        Ease::InOutQuad,   Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,
        Ease::OutQuint,    Ease::InOutQuint, Ease::InSine,    Ease::OutSine,    Ease::InOutSine,
        Ease::Linear,      Ease::Punch,      Ease::Shake,     Ease::Spring,
    };
    // 34 curves plus the unused slot 0. This catches an entry added or dropped in the table, but
    // not two entries that swapped places.
    static_assert(std::size(kCurves) == 35);
    const int n = static_cast<int>(type);
    // Starting at 1 keeps the placeholder in slot 0 from being taken for a choice: Nothing yields
    // no curve, while EaseLinear (31) yields the real Ease::Linear. Numbers below 0 or above 34
    // would index outside the table.
    if (n < 1 || n >= static_cast<int>(std::size(kCurves))) return std::nullopt;
    return kCurves[n];
}

void UI_AddAnimationMoveLinear::onEnable() {
    const rim::SceneObject* t = target.get();
    // The activity test is made here and in OnTriggerPlayAnim, not in TriggerMove, so a direct
    // call of TriggerMove also moves an inactive target.
    if (t && t->activeInHierarchy() && selectTriggerEvent == eventType::OnEnable) TriggerMove();
}

void UI_AddAnimationMoveLinear::OnTriggerPlayAnim() {
    const rim::SceneObject* t = target.get();
    if (t && t->activeInHierarchy() && selectTriggerEvent == eventType::OnTrigger) TriggerMove();
}

void UI_AddAnimationMoveLinear::OnTriggerStopAnimation() {
    // Unlike the play paths, which test the target, this tests the object that holds the block.
    if (!sceneObject().activeInHierarchy()) return;
    if (rim::SceneObject* t = target.get()) tweensOf(*this).killTarget(t);
}

void UI_AddAnimationMoveLinear::TriggerMove() {
    rim::SceneObject* t = target.get();
    if (!t) return;
    rim::RectTransform& rect = rectOf(*t);
    std::optional<rim::Ease> curve = easeOf(selectAnimType);
    // Leaves before any tween is launched, so an unset or unknown curve keeps the widget where it
    // is instead of jumping it to the start.
    if (!curve) return;
    rim::Tweens& tweens = tweensOf(*this);
    // Both ends are read now; the zero-length tween places the element at once.
    const rim::Vec3 from = startPosition.Value();
    const rim::Vec3 to = endPosition.Value();
    // Has to come before the slide, which is given only its end and so departs from where the
    // widget stands. With a delay of 0.5 and a transition of 1, the widget waits at the start for
    // half a second and arrives after 1.5 s.
    rim::anchorPos3D(tweens, rect, from, 0.0f);
    rim::anchorPos3D(tweens, rect, to, animTransitionTime).delay(animDelayTime).ease(*curve);
}

}  // namespace quorvel
