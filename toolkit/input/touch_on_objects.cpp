#include "toolkit/input/touch_on_objects.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "toolkit/core/events/delayed_trigger.h"
#include "toolkit/core/variables/enum_flags.h"
#include "toolkit/input/camera_ray.h"

namespace quorvel {

RIM_ENUM_NAMES(G_AddTouchOnObjects::PositionType, "PositionType",
               {{"Nothing", 0}, {"hitPosition", 1}, {"ObjectPosition", 2}});

RIM_REGISTER(G_AddTouchOnObjects, rim::Component, "Quorvel.Inputs.G_AddTouchOnObjects") {
    using T = G_AddTouchOnObjects;
    t.field("isEnableTouchInput", &T::isEnableTouchInput);
    t.field("selectTouchableLayers", &T::selectTouchableLayers);
    t.field("selectBlocksLayers", &T::selectBlocksLayers);
    t.field("maxRayShootingDistance", &T::maxRayShootingDistance);
    t.field("selectPositionType", &T::selectPositionType);
    t.field("touchWorldPosition", &T::touchWorldPosition);
    t.field("positionOffset", &T::positionOffset);
    t.field("touchWorldRotation", &T::touchWorldRotation);
    t.field("rotationOffset", &T::rotationOffset);
    t.field("delayTime", &T::delayTime);
    t.field("touchEvents", &T::touchEvents);
    t.field("releasedEvents", &T::releasedEvents);
    t.hidden("mainCamera", &T::mainCamera);
    t.hidden("isTouched", &T::isTouched);
    t.hidden("startTouchPoint", &T::startTouchPoint);
    t.op("OnTriggerTouchEvents", &T::OnTriggerTouchEvents);
    t.op("OnTriggerReleasedEvents", &T::OnTriggerReleasedEvents);
}

RIM_REGISTER(G_AddTouchOnObjects_2D, rim::Component, "Quorvel.Inputs.G_AddTouchOnObjects_2D") {
    using T = G_AddTouchOnObjects_2D;
    t.field("isEnableTouchInput", &T::isEnableTouchInput);
    t.field("selectTouchableLayers", &T::selectTouchableLayers);
    t.field("touchWorldPosition", &T::touchWorldPosition);
    t.field("delayTime", &T::delayTime);
    t.field("triggerEvents", &T::triggerEvents);
    t.hidden("selectedLayers", &T::selectedLayers);
    t.hidden("mainCamera", &T::mainCamera);
    t.op("OnTriggerTargetEvents", &T::OnTriggerTargetEvents);
}

RIM_REGISTER(UI_AddTouchOnItem, rim::Component, "Quorvel.Inputs.UI_AddTouchOnItem") {
    using T = UI_AddTouchOnItem;
    t.field("isEnableTouch", &T::isEnableTouch);
    t.field("delayTime", &T::delayTime);
    t.field("onTouchTriggerEvents", &T::onTouchTriggerEvents);
    t.field("onReleaseTriggerEvents", &T::onReleaseTriggerEvents);
    t.hidden("isAlreadyTouched", &T::isAlreadyTouched);
    t.op("OnTriggerTouchItem", &T::OnTriggerTouchItem);
    t.op("OnTriggerReleaseItem", &T::OnTriggerReleaseItem);
}

void G_AddTouchOnObjects::onEnable() {
    mainCamera = rim::Camera::main(runtime());
}

void G_AddTouchOnObjects::update() {
    if (!isEnableTouchInput.Value()) return;
    const rim::Input& input = rim::Input::of(runtime());
    if (input.getMouseButtonDown(0)) {
        const rim::Vec2 screen = input.mousePosition();
        const float distance = maxRayShootingDistance.Value();
        rim::RaycastHit hit;
        // A blocker anywhere along the ray, before or behind the touchable, ends the tick.
        if (castFromCamera(mainCamera.get(), screen, distance, selectBlocksLayers, hit)) return;
        if (castFromCamera(mainCamera.get(), screen, distance, selectTouchableLayers, hit))
            press(hit);
    }
    if (input.getMouseButtonUp(0)) releasedEvents.invoke();
}

void G_AddTouchOnObjects::press(const rim::RaycastHit& hit) {
    if (!touchWorldPosition.useConstant && selectPositionType != PositionType::Nothing) {
        rim::Transform& object = *hit.transform();
        rim::Vec3 at =
            selectPositionType == PositionType::hitPosition ? hit.point : object.position();
        touchWorldPosition.SetValue(at + positionOffset.Value());
        touchWorldRotation.SetValue(object.eulerAngles() + rotationOffset.Value());
    }
    scheduleUnlessPending(*this, "OnTriggerTouchEvents", delayTime.Value());
}

void G_AddTouchOnObjects::OnTriggerTouchEvents() {
    touchEvents.invoke();
}

void G_AddTouchOnObjects::OnTriggerReleasedEvents() {
    releasedEvents.invoke();
}

void G_AddTouchOnObjects_2D::awake() {
    GetSelectedLayers(selectTouchableLayers, selectedLayers);
    mainCamera = rim::Camera::main(runtime());
}

void G_AddTouchOnObjects_2D::update() {
    if (!isEnableTouchInput.Value()) return;
    const rim::Input& input = rim::Input::of(runtime());
    if (!input.getMouseButtonDown(0)) return;
    const rim::Vec2 screen = input.mousePosition();
    const rim::Vec3 p = mainCamera->screenToWorldPoint({screen.x, screen.y, 0});
    // A zero-length ray finds the collider under the point.
    rim::RaycastHit2D hit = rim::Physics2D::raycast(p.xy(), {}, 0.0f);
    if (!hit || !holds(selectedLayers, hit.collider->sceneObject().layer())) return;
    touchWorldPosition.SetValue({hit.point.x, hit.point.y, 0});
    scheduleUnlessPending(*this, "OnTriggerTargetEvents", delayTime.Value());
}

void G_AddTouchOnObjects_2D::OnTriggerTargetEvents() {
    triggerEvents.invoke();
}

void UI_AddTouchOnItem::onPointerDown(rim::PointerEventData&) {
    if (!isInvoking("OnTriggerTouchItem") && isEnableTouch.Value())
        invoke("OnTriggerTouchItem", delayTime.Value());
}

void UI_AddTouchOnItem::onPointerUp(rim::PointerEventData&) {
    if (!isInvoking("OnTriggerReleaseItem") && isEnableTouch.Value())
        invoke("OnTriggerReleaseItem", delayTime.Value());
}

void UI_AddTouchOnItem::OnTriggerTouchItem() {
    onTouchTriggerEvents.invoke();
}

void UI_AddTouchOnItem::OnTriggerReleaseItem() {
    onReleaseTriggerEvents.invoke();
}

}  // namespace quorvel
