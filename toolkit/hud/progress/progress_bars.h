#pragma once

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

namespace hud {
// Whether a bar floating in the world keeps turning towards the main camera. One enum for
// the three bars, each naming it LookingType.
enum class LookingType { Nothing = 0, LookAtCamera = 1 };
}  // namespace hud

// The three bars fill an image's fill amount while enabled (isEnableTimer) and invoke
// triggerEvents delayTime after it is full. Each takes the main camera when enabled.

// Rises at updateSmooth fill units a second towards curentProgressValue / maxProgressValue
// and never falls; stops and fires once full.
class UI_AddProgressOnTrigger : public rim::Component {
    RIM_OBJECT(UI_AddProgressOnTrigger)
public:
    using LookingType = hud::LookingType;

    rim::Ref<rim::Image> progressImage;
    float updateSmooth = 1;
    Reference_Integer maxProgressValue;
    Reference_Integer minProgressValue;  // settable, never read
    Reference_Integer curentProgressValue;
    LookingType selectLookAt = LookingType::Nothing;
    Reference_Float delayTime;
    rim::ActionList triggerEvents;
    bool isEnableTimer = false;
    rim::Ref<rim::Camera> mainCamera;
    float currentProgress = 0;

    void onEnable() override;
    void onDisable() override { currentProgress = 0; }
    void update() override;
    void OnTriggerEnableProgressbar(bool isActive) { isEnableTimer = isActive; }
    void OnTriggerSetCurrentProgressValue(int value) { curentProgressValue.SetValue(value); }
    void OnTriggerSetCurrentProgressValueIncrement(int value);
    void OnTriggerSetMinProgressValue(int value) { minProgressValue.SetValue(value); }
    void OnTriggerSetMaxProgressValue(int value) { maxProgressValue.SetValue(value); }
    void TriggerEvents() { triggerEvents.invoke(); }
};

// Fills over progressTime seconds from its start; stops and fires once full.
class UI_AddProgressbarTimer : public rim::Component {
    RIM_OBJECT(UI_AddProgressbarTimer)
public:
    using LookingType = hud::LookingType;

    rim::Ref<rim::Image> progressImage;
    Reference_Float progressTime;
    LookingType selectLookAt = LookingType::Nothing;
    Reference_Float delayTime;
    rim::ActionList triggerEvents;
    float ActiveTime = 0;
    bool isEnableTimer = false;
    rim::Ref<rim::Camera> mainCamera;

    void onEnable() override;
    void update() override;
    void OnTriggerEnableProgressbarTimer();
    void TriggerEvents() { triggerEvents.invoke(); }
};

// Eases towards curentProgressValue / maxProgressValue by progressSmooth a second. It
// stays running when full, so while it stays full it fires again after every delay.
// Easing only approaches its target, so with the value at the maximum the fill settles a
// hair below 1: a fill within kFullTolerance of 1 towards a target of 1 or more is made
// exactly 1 and counts as full. A target below 1 never counts as full.
class UI_AddProgressbarValue : public rim::Component {
    RIM_OBJECT(UI_AddProgressbarValue)
public:
    using LookingType = hud::LookingType;

    static constexpr float kFullTolerance = 0.001f;

    rim::Ref<rim::Image> progressImage;
    Reference_Float progressSmooth;
    Reference_Float maxProgressValue;
    Reference_Float minProgressValue;  // never read
    Reference_Float curentProgressValue;
    LookingType selectLookAt = LookingType::Nothing;
    Reference_Float delayTime;
    rim::ActionList triggerEvents;
    bool isEnableTimer = false;
    rim::Ref<rim::Camera> mainCamera;

    // Also zeroes curentProgressValue, through its reference (a shared variable too).
    void onEnable() override;
    void update() override;
    void OnTriggerEnableProgressbar(bool isActive) { isEnableTimer = isActive; }
    void TriggerEvents() { triggerEvents.invoke(); }
};

}  // namespace quorvel
