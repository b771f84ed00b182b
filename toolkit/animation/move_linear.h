#pragma once

#include <optional>

#include "platform/core/engine.h"
#include "platform/tween/ease.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Slides a widget's anchored position from a start to an end with a chosen curve, once,
// after an optional delay.
class UI_AddAnimationMoveLinear : public rim::Component {
    RIM_OBJECT(UI_AddAnimationMoveLinear)
public:
    enum class eventType { Nothing = 0, OnEnable = 1, OnTrigger = 2 };
    // clang-format off
    enum class animType {
        Nothing = 0,
        EaseInBack, EaseOutBack, EaseInOutBack,
        EaseInBounce, EaseOutBounce, EaseInOutBounce,
        EaseInCirc, EaseOutCirc, EaseInOutCirc,
        EaseInCubic, EaseOutCubic, EaseInOutCubic,
        EaseInElastic, EaseOutElastic, EaseInOutElastic,
        EaseInExpo, EaseOutExpo, EaseInOutExpo,
        EaseInQuad, EaseOutQuad, EaseInOutQuad,
        EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint, EaseOutQuint, EaseInOutQuint,
        EaseInSine, EaseOutSine, EaseInOutSine,
        EaseLinear, EasePunch, EaseShake, EaseSpring,
    };
    // clang-format on

    eventType selectTriggerEvent = eventType::Nothing;
    animType selectAnimType = animType::Nothing;
    rim::Ref<rim::SceneObject> target;
    float animDelayTime = 0;
    Reference_Vector3 startPosition;
    Reference_Vector3 endPosition;
    float animTransitionTime = 1;

    void onEnable() override;
    void OnTriggerPlayAnim();
    void OnTriggerStopAnimation();
    void TriggerMove();
};

// The service curve a move curve names; nothing for Nothing and unknown numbers.
std::optional<rim::Ease> easeOf(UI_AddAnimationMoveLinear::animType type);

}  // namespace quorvel
