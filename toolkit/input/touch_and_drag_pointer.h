#pragma once

#include <cstdint>

#include "platform/core/engine.h"
#include "platform/physics/physics_types.h"
#include "platform/render/camera.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {

// Drags in the 3D world, judged by what lies under the primary pointer: a drag starts on
// an anchor (start layers), follows drag surfaces, is spoiled by crossing a cancel object
// and completes on an end target. Each frame runs drag, cancel, end, press and release in
// that order, so a press is first followed one frame later and a release over a target
// still completes the drag.
class G_AddTouchAndDragPointer : public rim::Component {
    RIM_OBJECT(G_AddTouchAndDragPointer)
public:
    enum class PositionType { Nothing = 0, hitPosition = 1, ObjectPosition = 2 };

    Reference_Boolean isEnableTouchInput;
    int32_t selectStartleLayers = 0;
    int32_t selectDragleLayers = 0;
    int32_t selectEndleLayers = 0;
    int32_t selectCancleLayers = 0;
    Reference_Float maxRayShootingDistance;
    PositionType selectPositionType = PositionType::Nothing;
    Reference_Vector3 positionOffset;
    Reference_Vector3 touchWorldPosition;
    Reference_Boolean isDragComplete;
    Reference_Boolean isDragLimitExit;
    Reference_Float dragDelayTime;
    rim::ActionList touchStartEvents;
    rim::ActionList dragEvents;
    rim::ActionList touchReleasedEvents;
    rim::ActionList mouseReleasedEvents;

    bool isStartedFromAnchor = false;
    bool isTaped = false;
    bool isCancelLayerInput = false;
    rim::Ref<rim::Camera> mainCamera;
    rim::Vec3 startTouchPoint;

    void awake() override;
    void update() override;

    void OnTriggerReset();
    void Reset();
    void TriggerDragEvents();

    void TriggerOnTouchAndDrag();
    void TriggerOnLayerCalcel();
    void TriggerOnTouchEnd();
    void TriggerOnTouchStart();

private:
    bool cast(int32_t layerMask, rim::RaycastHit& hit) const;
};

}  // namespace quorvel
