#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics_types.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_events.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Answers a press on a 3D object of the touchable layers, unless an object of the
// blocking layers lies anywhere along the ray; may store where and how it was touched.
class G_AddTouchOnObjects : public rim::Component {
    RIM_OBJECT(G_AddTouchOnObjects)
public:
    enum class PositionType { Nothing = 0, hitPosition = 1, ObjectPosition = 2 };

    Reference_Boolean isEnableTouchInput;
    int32_t selectTouchableLayers = 0;
    int32_t selectBlocksLayers = 0;
    Reference_Float maxRayShootingDistance;
    PositionType selectPositionType = PositionType::Nothing;
    Reference_Vector3 touchWorldPosition;
    Reference_Vector3 positionOffset;
    Reference_Vector3 touchWorldRotation;
    Reference_Vector3 rotationOffset;
    Reference_Float delayTime;
    rim::ActionList touchEvents;
    rim::ActionList releasedEvents;

    rim::Ref<rim::Camera> mainCamera;
    bool isTouched = false;
    rim::Vec3 startTouchPoint;

    void onEnable() override;
    void update() override;

    void OnTriggerTouchEvents();
    void OnTriggerReleasedEvents();

private:
    void press(const rim::RaycastHit& hit);
};

// Answers a press on a 2D collider of the touchable layers and stores the touched point.
class G_AddTouchOnObjects_2D : public rim::Component {
    RIM_OBJECT(G_AddTouchOnObjects_2D)
public:
    Reference_Boolean isEnableTouchInput;
    int32_t selectTouchableLayers = 0;
    Reference_Vector3 touchWorldPosition;
    Reference_Float delayTime;
    rim::ActionList triggerEvents;
    std::vector<int> selectedLayers;

    rim::Ref<rim::Camera> mainCamera;

    void awake() override;
    void update() override;

    void OnTriggerTargetEvents();
};

// Answers presses and releases on its own widget, as the UI event system reports them.
class UI_AddTouchOnItem : public rim::Component,
                          public rim::PointerDownHandler,
                          public rim::PointerUpHandler {
    RIM_OBJECT(UI_AddTouchOnItem)
public:
    Reference_Boolean isEnableTouch;
    Reference_Float delayTime;
    rim::ActionList onTouchTriggerEvents;
    rim::ActionList onReleaseTriggerEvents;

    bool isAlreadyTouched = false;

    void onPointerDown(rim::PointerEventData& e) override;
    void onPointerUp(rim::PointerEventData& e) override;

    void OnTriggerTouchItem();
    void OnTriggerReleaseItem();
};

}  // namespace quorvel
