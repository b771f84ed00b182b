#include "toolkit/input/swipe_detection.h"

#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"

namespace quorvel {

RIM_REGISTER(UI_AddSwipeDetection, rim::Component, "Quorvel.Inputs.UI_AddSwipeDetection") {
    using S = UI_AddSwipeDetection;
    t.field("swipeCondition", &S::swipeCondition);
    t.field("swipeMagnitude", &S::swipeMagnitude);
    t.field("storeLeftSwipe", &S::storeLeftSwipe);
    t.field("storeRightSwipe", &S::storeRightSwipe);
    t.field("storeUPSwipe", &S::storeUPSwipe);
    t.field("storeDownSwipe", &S::storeDownSwipe);
    t.field("leftSwipeEvents", &S::leftSwipeEvents);
    t.field("rightSwipeEvents", &S::rightSwipeEvents);
    t.field("upSwipeEvents", &S::upSwipeEvents);
    t.field("downSwipeEvents", &S::downSwipeEvents);
    t.field("releaseSwipeEvents", &S::releaseSwipeEvents);
    t.hidden("tap", &S::tap);
    t.hidden("swipeLeft", &S::swipeLeft);
    t.hidden("swipeRight", &S::swipeRight);
    t.hidden("swipeUp", &S::swipeUp);
    t.hidden("swipeDown", &S::swipeDown);
    t.hidden("isMobileTouch", &S::isMobileTouch);
    t.hidden("isDraging", &S::isDraging);
    t.hidden("isDetected", &S::isDetected);
    t.hidden("startTouch", &S::startTouch);
    t.hidden("swipeDelta", &S::swipeDelta);
    t.hidden("dragStartTime", &S::dragStartTime);
    t.op("OnTriggerStartCalculating", &S::OnTriggerStartCalculating);
    t.op("OnTriggerReset", &S::OnTriggerReset);
}

RIM_REGISTER(UI_AddDragMagnitude, rim::Component, "Quorvel.Inputs.UI_AddDragMagnitude") {
    using D = UI_AddDragMagnitude;
    t.field("isEnableDrag", &D::isEnableDrag);
    t.field("horizontal_Value", &D::horizontal_Value);
    t.field("vertial_Value", &D::vertial_Value);
    t.field("isPressedScreen", &D::isPressedScreen);
    t.field("startSwipeEvents", &D::startSwipeEvents);
    t.field("releaseSwipeEvents", &D::releaseSwipeEvents);
    t.hidden("startMousePosition", &D::startMousePosition);
}

void UI_AddSwipeDetection::update() {
    const rim::Input& input = rim::Input::of(runtime());
    if (dragStartTime != 0 && time().time() - dragStartTime > kReanchorSeconds) {
        OnTriggerReset();
        OnTriggerStartCalculating();
    }
    if (input.getMouseButtonDown(0)) {
        if (!swipeCondition.Value()) return;
        isMobileTouch = false;
        OnTriggerStartCalculating();
    } else if (input.getMouseButtonUp(0)) {
        TriggerReleaseSwipeEvents();
        OnTriggerReset();
    }
    if (input.touchCount() > 0) {
        const rim::Touch& first = input.getTouch(0);
        if (first.phase == rim::TouchPhase::Began) {
            if (!swipeCondition.Value()) return;
            isMobileTouch = true;
            OnTriggerStartCalculating();
        } else if (first.ended()) {
            TriggerReleaseSwipeEvents();
            OnTriggerReset();
        }
    }
    swipeDelta = {};
    if (isDraging) {
        if (input.touchCount() > 0)
            swipeDelta = input.getTouch(0).position - startTouch;
        else if (input.getMouseButton(0))
            swipeDelta = input.mousePosition() - startTouch;
    }
    recognise();
}

void UI_AddSwipeDetection::recognise() {
    if (!(swipeDelta.length() > swipeMagnitude.Value()) || isDetected) return;
    swipeCondition.SetValue(false);
    isDetected = true;
    const float x = swipeDelta.x, y = swipeDelta.y;
    // Equal components count as vertical.
    if (std::fabs(x) > std::fabs(y)) {
        if (x < 0) {
            swipeLeft = true;
            storeLeftSwipe.SetValue(true);
            leftSwipeEvents.invoke();
        } else {
            swipeRight = true;
            storeRightSwipe.SetValue(true);
            rightSwipeEvents.invoke();
        }
    } else if (y < 0) {
        swipeDown = true;
        storeDownSwipe.SetValue(true);
        downSwipeEvents.invoke();
    } else {
        swipeUp = true;
        storeUPSwipe.SetValue(true);
        upSwipeEvents.invoke();
    }
}

void UI_AddSwipeDetection::OnTriggerStartCalculating() {
    const rim::Input& input = rim::Input::of(runtime());
    tap = true;
    isDraging = true;
    dragStartTime = time().time();
    startTouch = isMobileTouch ? input.getTouch(0).position : input.mousePosition();
}

void UI_AddSwipeDetection::OnTriggerReset() {
    dragStartTime = 0;
    tap = swipeLeft = swipeRight = swipeUp = swipeDown = false;
    storeDownSwipe.SetValue(false);
    storeUPSwipe.SetValue(false);
    storeRightSwipe.SetValue(false);
    storeLeftSwipe.SetValue(false);
    isDraging = false;
    isDetected = false;
    swipeDelta = {};
    startTouch = {};
}

void UI_AddSwipeDetection::TriggerReleaseSwipeEvents() {
    if (swipeDelta.length() > swipeMagnitude.Value() && isDetected) releaseSwipeEvents.invoke();
}

void UI_AddDragMagnitude::onEnable() {
    isPressedScreen.SetValue(false);
}

rim::Vec3 UI_AddDragMagnitude::pointerInWorld() const {
    // Depth -1 goes into the conversion as it stands: exact for an orthographic camera, a
    // mirrored point behind the camera for a perspective one.
    rim::Camera* camera = rim::Camera::main(runtime());
    if (!camera) rim::throwMissingReference("Camera");
    rim::Vec2 p = rim::Input::of(runtime()).mousePosition();
    return camera->screenToWorldPoint({p.x, p.y, -1.0f});
}

void UI_AddDragMagnitude::update() {
    if (!isEnableDrag.Value()) return;
    const rim::Input& input = rim::Input::of(runtime());
    if (input.getMouseButtonDown(0)) {
        isPressedScreen.SetValue(true);
        startMousePosition = pointerInWorld();
        startSwipeEvents.invoke();
    }
    if (input.getMouseButtonUp(0)) {
        isPressedScreen.SetValue(false);
        startMousePosition = {};
        horizontal_Value.SetValue(0);
        vertial_Value.SetValue(0);
        releaseSwipeEvents.invoke();
    }
    if (isPressedScreen.Value()) {
        rim::Vec3 p = pointerInWorld();
        horizontal_Value.SetValue(startMousePosition.x - p.x);
        vertial_Value.SetValue(startMousePosition.y - p.y);
    }
}

}  // namespace quorvel
