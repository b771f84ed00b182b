#pragma once

#include "platform/core/engine.h"
#include "toolkit/animation/tween_curves.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class RectTransform;
}

namespace quorvel {

// Turns a widget about the world forward axis by an angle, in passes.
class UI_AddAnimationRotate : public rim::Component {
    RIM_OBJECT(UI_AddAnimationRotate)
public:
    enum class eventType { Nothing = 0, OnTrigger = 1 };

    TweenCurveType selectAnimType = 0;
    eventType selectTriggerEvent = eventType::Nothing;
    rim::Ref<rim::SceneObject> target;
    Reference_Float targetRotation;
    int loopCount = 1;  // passes; 0 = endless
    float animTransitionTime = 1;
    float animDelayTime = 0;

    void onDisable() override { OnTriggerStopAnimation(); }
    void OnTriggerPlayAnimation();
    void OnTriggerStopAnimation();
    void TriggerMove();
};

// Scales a widget from a start scale by a factor, in passes.
class UI_AddAnimationScale : public rim::Component {
    RIM_OBJECT(UI_AddAnimationScale)
public:
    enum class eventType { Nothing = 0, OnEnable = 1, OnTrigger = 2 };

    TweenCurveType selectAnimType = 0;
    eventType selectTriggerEvent = eventType::Nothing;
    rim::Ref<rim::SceneObject> target;
    Reference_Vector3 startLocalScale;
    Reference_Float targetScale;
    int loopCount = 1;  // passes; 0 = endless
    float animTransitionTime = 1;
    float animDelayTime = 0;
    bool isPlayingAnim = false;
    rim::Ref<rim::RectTransform> rectTransform;
    int tween_ID = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override { OnTriggerStopAnimation(); }
    void OnTriggerPlayAnimation();
    void OnTriggerStopAnimation();
    void TriggerScale();
};

// The service's pass count for a block's loop count (0 = endless).
inline int passesOf(int loopCount) {
    return loopCount == 0 ? rim::kEndless : loopCount;
}

}  // namespace quorvel
