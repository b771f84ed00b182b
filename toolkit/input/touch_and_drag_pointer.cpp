#include "toolkit/input/touch_and_drag_pointer.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "toolkit/core/events/delayed_trigger.h"
#include "toolkit/input/camera_ray.h"

namespace quorvel {

using Self = G_AddTouchAndDragPointer;

RIM_ENUM_NAMES(Self::PositionType, "PositionType",
               {{"Nothing", 0}, {"hitPosition", 1}, {"ObjectPosition", 2}});

RIM_REGISTER(G_AddTouchAndDragPointer, rim::Component, "Quorvel.Inputs.G_AddTouchAndDragPointer") {
    t.field("isEnableTouchInput", &Self::isEnableTouchInput);
    t.field("selectStartleLayers", &Self::selectStartleLayers);
    t.field("selectDragleLayers", &Self::selectDragleLayers);
    t.field("selectEndleLayers", &Self::selectEndleLayers);
    t.field("selectCancleLayers", &Self::selectCancleLayers);
    t.field("maxRayShootingDistance", &Self::maxRayShootingDistance);
    t.field("selectPositionType", &Self::selectPositionType);
    t.field("positionOffset", &Self::positionOffset);
    t.field("touchWorldPosition", &Self::touchWorldPosition);
    t.field("isDragComplete", &Self::isDragComplete);
    t.field("isDragLimitExit", &Self::isDragLimitExit);
    t.field("dragDelayTime", &Self::dragDelayTime);
    t.field("touchStartEvents", &Self::touchStartEvents);
    t.field("dragEvents", &Self::dragEvents);
    t.field("touchReleasedEvents", &Self::touchReleasedEvents);
    t.field("mouseReleasedEvents", &Self::mouseReleasedEvents);
    t.hidden("isStartedFromAnchor", &Self::isStartedFromAnchor);
    t.hidden("isTaped", &Self::isTaped);
    t.hidden("isCancelLayerInput", &Self::isCancelLayerInput);
    t.hidden("mainCamera", &Self::mainCamera);
    t.hidden("startTouchPoint", &Self::startTouchPoint);
    t.op("OnTriggerReset", &Self::OnTriggerReset);
    t.op("Reset", &Self::Reset);
    t.op("TriggerDragEvents", &Self::TriggerDragEvents);
}

void G_AddTouchAndDragPointer::awake() {
    mainCamera = rim::Camera::main(runtime());
}

void G_AddTouchAndDragPointer::update() {
    if (!isEnableTouchInput.Value()) return;
    TriggerOnTouchAndDrag();
    TriggerOnLayerCalcel();
    TriggerOnTouchEnd();
    const rim::Input& input = rim::Input::of(runtime());
    if (input.getMouseButtonDown(0)) {
        isTaped = true;
        TriggerOnTouchStart();
    }
    if (input.getMouseButtonUp(0)) {
        isTaped = false;
        mouseReleasedEvents.invoke();
        isStartedFromAnchor = false;
        isCancelLayerInput = false;
    }
}

bool G_AddTouchAndDragPointer::cast(int32_t layerMask, rim::RaycastHit& hit) const {
    return castFromCamera(mainCamera.get(), rim::Input::of(runtime()).mousePosition(),
                          maxRayShootingDistance.Value(), layerMask, hit);
}

void G_AddTouchAndDragPointer::TriggerOnTouchAndDrag() {
    if (!isTaped && !isStartedFromAnchor) return;
    rim::RaycastHit hit;
    if (!cast(selectDragleLayers, hit)) return;
    // A constant position is never stored, so the drag limit does not hold its events back.
    if (!touchWorldPosition.useConstant && selectPositionType != PositionType::Nothing) {
        if (isDragLimitExit.Value()) return;
        rim::Vec3 at = selectPositionType == PositionType::hitPosition
                           ? hit.point
                           : hit.transform()->position();
        touchWorldPosition.SetValue(at + positionOffset.Value());
    }
    scheduleUnlessPending(*this, "TriggerDragEvents", dragDelayTime.Value());
}

void G_AddTouchAndDragPointer::TriggerOnLayerCalcel() {
    if (!isTaped) return;
    rim::RaycastHit hit;
    if (cast(selectCancleLayers, hit)) isCancelLayerInput = true;
}

void G_AddTouchAndDragPointer::TriggerOnTouchEnd() {
    if (!isTaped) return;
    rim::RaycastHit hit;
    if (!cast(selectEndleLayers, hit)) return;
    if (isStartedFromAnchor && !isCancelLayerInput) isDragComplete.SetValue(true);
    touchReleasedEvents.invoke();
    isStartedFromAnchor = false;
    isTaped = false;
}

void G_AddTouchAndDragPointer::TriggerOnTouchStart() {
    rim::RaycastHit hit;
    if (!cast(selectStartleLayers, hit)) return;
    touchStartEvents.invoke();
    isStartedFromAnchor = true;
    isDragComplete.SetValue(false);
}

void G_AddTouchAndDragPointer::OnTriggerReset() {
    isStartedFromAnchor = false;
    isDragComplete.SetValue(false);
    isCancelLayerInput = false;
    isEnableTouchInput.SetValue(true);
}

void G_AddTouchAndDragPointer::Reset() {
    isStartedFromAnchor = false;
    isCancelLayerInput = false;
}

void G_AddTouchAndDragPointer::TriggerDragEvents() {
    dragEvents.invoke();
}

}  // namespace quorvel
