#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class Image;
class Text;
class Animator;
}  // namespace rim

namespace quorvel {

// One frame of a fade: advances activeTime and returns the alpha to write. `finished` is set
// on the frame a fade-out reaches alpha 0. A time of 0 or less fades at once.
struct FadeFrame {
    float alpha;
    bool finished;
};
FadeFrame stepFade(bool fadeOut, float& activeTime, float duration, float deltaTime);

// Fades an image in or out by its own per-frame count; a finished fade-out runs its
// actions `delayTime` later.
class UI_AddAnimationFadingImage : public rim::Component {
    RIM_OBJECT(UI_AddAnimationFadingImage)
public:
    enum class FadingType { Nothing = 0, FadeOut = 1, FadeIn = 2 };

    FadingType selectFadingType = FadingType::Nothing;
    rim::Ref<rim::Image> targetImage;
    Reference_Float time;
    float delayTime = 0;
    rim::ActionList targetEvents;
    float alpha = 0;
    float ActiveTime = 0;
    bool isEnableTimer = false;
    rim::Color tempColor;

    void start() override;
    void update() override;
    void OnTriggerFadingImage();
    void TriggerEvents();
};

// Writes a message into a text and fades it in or out; a finished fade-out runs its
// actions at once.
class UI_AddAnimationFadingText : public rim::Component {
    RIM_OBJECT(UI_AddAnimationFadingText)
public:
    enum class FadingType { Nothing = 0, FadeOut = 1, FadeIn = 2 };

    FadingType selectFadingType = FadingType::Nothing;
    rim::Ref<rim::Text> targetText;
    Reference_String textMessage;
    Reference_Float time;
    rim::ActionList targetEvents;
    float alpha = 0;
    float ActiveTime = 0;
    bool isEnableTimer = false;
    rim::Color tempColor;

    void start() override;
    void update() override;
    void OnTriggerFadingText();
};

// Fires a named trigger on the animator of its target.
class UI_AddAnimationTrigger : public rim::Component {
    RIM_OBJECT(UI_AddAnimationTrigger)
public:
    rim::Ref<rim::SceneObject> target;
    Reference_String triggerName;
    rim::Ref<rim::Animator> animator;

    void awake() override;
    void OnTriggerTargetAnimation();
};

}  // namespace quorvel
