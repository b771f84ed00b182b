#pragma once

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// One swipe per start point in one of four directions, measured in screen pixels from
// where the press began. A press held longer than half a second is re-anchored at the
// current point, so a held finger may swipe again.
class UI_AddSwipeDetection : public rim::Component {
    RIM_OBJECT(UI_AddSwipeDetection)
public:
    Reference_Boolean swipeCondition;
    Reference_Float swipeMagnitude;
    Reference_Boolean storeLeftSwipe;
    Reference_Boolean storeRightSwipe;
    Reference_Boolean storeUPSwipe;
    Reference_Boolean storeDownSwipe;
    rim::ActionList leftSwipeEvents;
    rim::ActionList rightSwipeEvents;
    rim::ActionList upSwipeEvents;
    rim::ActionList downSwipeEvents;
    rim::ActionList releaseSwipeEvents;

    bool tap = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    bool swipeUp = false;
    bool swipeDown = false;
    bool isMobileTouch = false;
    bool isDraging = false;
    bool isDetected = false;
    rim::Vec2 startTouch;
    rim::Vec2 swipeDelta;
    float dragStartTime = 0;

    static constexpr float kReanchorSeconds = 0.5f;

    void update() override;

    void OnTriggerStartCalculating();
    void OnTriggerReset();
    void TriggerReleaseSwipeEvents();

private:
    void recognise();
};

// While the screen is pressed, how far the pointer has moved since the press, in world
// units of the main camera (start minus current), as two shared floats.
class UI_AddDragMagnitude : public rim::Component {
    RIM_OBJECT(UI_AddDragMagnitude)
public:
    Reference_Boolean isEnableDrag;
    Reference_Float horizontal_Value;
    Reference_Float vertial_Value;
    Reference_Boolean isPressedScreen;
    rim::ActionList startSwipeEvents;
    rim::ActionList releaseSwipeEvents;

    rim::Vec3 startMousePosition;

    void onEnable() override;
    void update() override;

private:
    rim::Vec3 pointerInWorld() const;
};

}  // namespace quorvel
